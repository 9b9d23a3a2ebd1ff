/*
 * Chooses between the scalar rule and a vector parser for record values. The choice is held in a
 * process-wide flag together with the vector target chosen through Choose_Vector_Target.
 */
#include "day_file_parser.h"

#include "day_record_rule.h"
#include "day_record_vector.h"

#include <atomic>

namespace telvo {

namespace {

const QString Scalar_Name = QStringLiteral("scalar");

// Atomic so that one thread can switch parsers while others parse lines; the relaxed loads need
// nothing but the flag itself.
std::atomic<bool> Scalar_Only{false};

} // namespace

QStringList Day_File_Parsers() {
    QStringList names{Scalar_Name};
    for (const Vector_Target &target : Vector_Targets())
        names.append(QString::fromLatin1(target.Name));
    return names;
}

bool Use_Day_File_Parser(const QString &name) {
    if (name == Scalar_Name) {
        Scalar_Only = true;
        return true;
    }
    for (const Vector_Target &target : Vector_Targets()) {
        if (name == QLatin1String(target.Name)) {
            Choose_Vector_Target(target.Bit);
            Scalar_Only = false;
            return true;
        }
    }
    return false;
}

QString Day_File_Parser() {
    const Vector_Target target = Vector_Target_In_Use();
    // When no vector target is chosen (Bit 0), the name reported is scalar.
    return Scalar_Only || target.Bit == 0 ? Scalar_Name : QString::fromLatin1(target.Name);
}

void Add_Record_Values(std::uint16_t *counts, const char *values, const char *end) {
    // A line the vector parser does not take falls back to the rule field by field.
    if (Scalar_Only.load(std::memory_order_relaxed) || !Add_Values_Vector(counts, values, end))
        Add_Values_By_Rule(counts, values, end);
}

} // namespace telvo
