// Vector parser of record values. Highway compiles this file once per
// instruction set (foreach_target) and dispatches to the best at run time.
//
// A field's value is the sum of its digits times their place values, and the
// counts keep values modulo 2^16, where 10^16 and every higher power of ten
// is 0: so each digit needs only its distance to the end of its field, and
// digits 16 or more places from it count nothing. Per block of 16 bytes:
// 1. the distance of every byte to the next comma (a suffix maximum over the
//    commas' reversed positions, continued from the next block);
// 2. digit times place value in 16-bit lanes, and their running sum;
// 3. the running sum at each comma, packed with a byte shuffle from a table
//    of the 256 choices of 8 lanes: a field's value is the difference of the
//    sums at its two ends.
// The end of the line closes the last field as a comma would.
//
// The packing does not use Highway's Compress: in this Highway version its
// 16-bit form builds a 2 KB table on the stack at every call, which cost more
// than the whole rest of the parser.

#ifndef TELVO_DAY_RECORD_VECTOR_TABLES
#define TELVO_DAY_RECORD_VECTOR_TABLES

#include <array>
#include <cstddef>
#include <cstdint>

namespace telvo::day_record_vector {

// For each set of chosen lanes (bit i for 16-bit lane i of 8), the byte
// indices that move those lanes to the front in order, and their number.
struct Pack_Table {
    std::array<std::uint8_t, 256 * 16> Indices{};
    std::array<std::uint8_t, 256> Count{};
};

constexpr Pack_Table Make_Pack_Table() {
    Pack_Table table;
    for (std::size_t bits = 0; bits < 256; ++bits) {
        std::size_t out = 0;
        for (std::size_t lane = 0; lane < 8; ++lane) {
            if ((bits >> lane) & 1u) {
                table.Indices[bits * 16 + out * 2] = static_cast<std::uint8_t>(2 * lane);
                table.Indices[bits * 16 + out * 2 + 1] = static_cast<std::uint8_t>(2 * lane + 1);
                ++out;
            }
        }
        table.Count[bits] = static_cast<std::uint8_t>(out);
    }
    return table;
}

alignas(16) inline constexpr Pack_Table Pack = Make_Pack_Table();

// 10^k modulo 2^16 for k = 0..15, split into low and high bytes for two byte
// table lookups.
struct Place_Values {
    std::array<std::uint8_t, 16> Low{};
    std::array<std::uint8_t, 16> High{};
};

constexpr Place_Values Make_Place_Values() {
    Place_Values values;
    std::uint16_t power = 1;
    for (std::size_t k = 0; k < 16; ++k) {
        values.Low[k] = static_cast<std::uint8_t>(power & 0xFF);
        values.High[k] = static_cast<std::uint8_t>(power >> 8);
        power = static_cast<std::uint16_t>(power * 10);
    }
    return values;
}

alignas(16) inline constexpr Place_Values Place = Make_Place_Values();

} // namespace telvo::day_record_vector

#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "data/day_record_vector.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include "day_record_vector.h"
#include "model.h"

#include <algorithm>
#include <array>
#include <cstddef>

HWY_BEFORE_NAMESPACE();
namespace telvo {
namespace HWY_NAMESPACE {

#if HWY_TARGET == HWY_SCALAR

// Highway's fallback for processors without 128-bit vectors (and for
// compilers whose 128-bit emulation it distrusts) has single-lane vectors
// only: every line goes to the rule.
bool Add_Values(std::uint16_t *, const char *, const char *) {
    return false;
}

#else

namespace hn = hwy::HWY_NAMESPACE;

// Every target works on 128-bit blocks, so that all of them compute the same
// lanes in the same order (wider vectors would only shuffle across blocks).
using D8 = hn::Full128<std::uint8_t>;
using D16 = hn::Full128<std::uint16_t>;
using V8 = hn::Vec<D8>;
using V16 = hn::Vec<D16>;
constexpr std::ptrdiff_t Block = 16;

// The 16 bytes from p; bytes at and after end read as commas, so that the end
// of the line closes its last field.
HWY_INLINE V8 Load_Block(D8 d, const char *p, const char *end) {
    const V8 bytes = hn::LoadU(d, reinterpret_cast<const std::uint8_t *>(p));
    const std::ptrdiff_t left = end - p;
    if (left >= Block)
        return bytes;
    return hn::IfThenElse(hn::FirstN(d, static_cast<std::size_t>(left)), bytes, hn::Set(d, ','));
}

// For each byte, 255 minus the position of the first comma at or after it in
// the block, or 0 when no comma follows in the block.
HWY_INLINE V8 Next_Comma(D8 d, V8 bytes, V8 reversed_positions) {
    V8 next = hn::IfThenElseZero(hn::Eq(bytes, hn::Set(d, ',')), reversed_positions);
    next = hn::Max(next, hn::ShiftRightBytes<1>(d, next));
    next = hn::Max(next, hn::ShiftRightBytes<2>(d, next));
    next = hn::Max(next, hn::ShiftRightBytes<4>(d, next));
    return hn::Max(next, hn::ShiftRightBytes<8>(d, next));
}

// Stores the lanes of v chosen by bits (bit i for lane i) at out, in order,
// and returns their number; a whole vector is written.
HWY_INLINE std::size_t Store_Chosen(D16 d16, V16 v, unsigned bits, std::uint16_t *out) {
    const D8 d8;
    const V8 indices = hn::Load(d8, day_record_vector::Pack.Indices.data() + bits * 16);
    hn::StoreU(hn::BitCast(d16, hn::TableLookupBytes(hn::BitCast(d8, v), indices)), d16, out);
    return day_record_vector::Pack.Count[bits];
}

// Inclusive running sum of the eight lanes, modulo 2^16.
HWY_INLINE V16 Running_Sum(D16 d, V16 v) {
    v = hn::Add(v, hn::ShiftLeftLanes<1>(d, v));
    v = hn::Add(v, hn::ShiftLeftLanes<2>(d, v));
    return hn::Add(v, hn::ShiftLeftLanes<4>(d, v));
}

bool Add_Values(std::uint16_t *counts, const char *values, const char *end) {
    const D8 d8;
    const D16 d16;
    const V8 comma_byte = hn::Set(d8, ',');
    const V8 reversed_positions = hn::Sub(hn::Set(d8, 255), hn::Iota(d8, 0));
    const V8 distance_base = hn::Sub(hn::Set(d8, 254), hn::Iota(d8, 0));
    const V8 place_low = hn::Load(d8, day_record_vector::Place.Low.data());
    const V8 place_high = hn::Load(d8, day_record_vector::Place.High.data());

    // sums[0] is the sum before the first field; sums[1 + k] the running sum
    // at the end of field k. Store_Chosen writes whole vectors, hence the room.
    alignas(16) std::array<std::uint16_t, 1 + Channel_Count + 3 * 8> sums{};
    std::size_t fields = 0;
    V16 carry = hn::Zero(d16);
    V8 bad = hn::Zero(d8);
    V8 digit_before = hn::Zero(d8);

    const char *p = values;
    V8 next_bytes = Load_Block(d8, p, end);
    V8 next_comma = Next_Comma(d8, next_bytes, reversed_positions);
    for (;;) {
        const V8 bytes = next_bytes;
        V8 comma_after = next_comma;
        const bool last = end - p < Block;
        if (!last) {
            next_bytes = Load_Block(d8, p + Block, end);
            next_comma = Next_Comma(d8, next_bytes, reversed_positions);
            // A field that runs on past the block ends at the next block's
            // first comma, 16 places further on.
            const V8 first_of_next = hn::TableLookupBytes(next_comma, hn::Zero(d8));
            comma_after = hn::Max(comma_after, hn::SaturatedSub(first_of_next, hn::Set(d8, Block)));
        }

        const auto comma = hn::Eq(bytes, comma_byte);
        const V8 digit_value = hn::Sub(bytes, hn::Set(d8, '0'));
        const auto digit = hn::Eq(hn::SaturatedSub(digit_value, hn::Set(d8, 9)), hn::Zero(d8));
        const auto blank = hn::Eq(bytes, hn::Set(d8, ' '));
        // Only digits, commas and blanks, and no blank after a digit: a blank
        // there would end the field's number early.
        const V8 digit_vector = hn::VecFromMask(d8, digit);
        const V8 after_digit = hn::CombineShiftRightBytes<Block - 1>(d8, digit_vector, digit_before);
        digit_before = digit_vector;
        bad = hn::Or(bad, hn::VecFromMask(d8, hn::Not(hn::Or(hn::Or(digit, comma), blank))));
        bad = hn::Or(bad, hn::And(hn::VecFromMask(d8, blank), after_digit));

        // Distance of each byte to the end of its field; 16 and more (and a
        // comma's own lane) look up 0, as an index with the high bit set does.
        const V8 distance = hn::Sub(distance_base, comma_after);
        const V8 index = hn::And(hn::SaturatedAdd(distance, hn::Set(d8, 0x70)), hn::Set(d8, 0x8F));
        const V8 low = hn::TableLookupBytesOr0(place_low, index);
        const V8 high = hn::TableLookupBytesOr0(place_high, index);
        const V8 digits = hn::IfThenElseZero(digit, digit_value);
        V16 lower = hn::Mul(hn::ZipLower(d16, digits, hn::Zero(d8)), hn::ZipLower(d16, low, high));
        V16 upper = hn::Mul(hn::ZipUpper(d16, digits, hn::Zero(d8)), hn::ZipUpper(d16, low, high));
        lower = hn::Add(Running_Sum(d16, lower), carry);
        upper = hn::Add(Running_Sum(d16, upper), hn::Broadcast<7>(lower));
        carry = hn::Broadcast<7>(upper);

        // The running sum at each field's end; in the last block only up to
        // the comma that stands for the line's end.
        auto field_end = comma;
        if (last)
            field_end = hn::And(field_end, hn::FirstN(d8, static_cast<std::size_t>(end - p + 1)));
        std::array<std::uint8_t, 8> end_bits{};
        hn::StoreMaskBits(d8, field_end, end_bits.data());
        fields += Store_Chosen(d16, lower, end_bits[0], sums.data() + 1 + fields);
        fields += Store_Chosen(d16, upper, end_bits[1], sums.data() + 1 + fields);
        if (last || fields >= static_cast<std::size_t>(Channel_Count))
            break;
        p += Block;
    }
    if (!hn::AllFalse(d8, hn::MaskFromVec(bad)))
        return false;

    fields = std::min<std::size_t>(fields, Channel_Count);
    const std::size_t lanes = hn::Lanes(d16);
    for (std::size_t k = 0; k < fields; k += lanes) {
        const V16 value = hn::Sub(hn::LoadU(d16, sums.data() + 1 + k), hn::LoadU(d16, sums.data() + k));
        const V16 count = hn::LoadU(d16, counts + k);
        hn::StoreU(hn::Add(count, hn::IfThenElseZero(hn::FirstN(d16, fields - k), value)), d16, counts + k);
    }
    return true;
}

#endif

std::int64_t Target_Bit() {
    return HWY_TARGET;
}

} // namespace HWY_NAMESPACE
} // namespace telvo
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace telvo {

HWY_EXPORT(Add_Values);
HWY_EXPORT(Target_Bit);

bool Add_Values_Vector(std::uint16_t *counts, const char *values, const char *end) {
    return HWY_DYNAMIC_DISPATCH(Add_Values)(counts, values, end);
}

std::vector<Vector_Target> Vector_Targets() {
    // Listed once, before any choice narrows what Highway reports as supported.
    static const std::vector<Vector_Target> targets = [] {
        std::vector<Vector_Target> list;
        for (const std::int64_t bit : hwy::SupportedAndGeneratedTargets()) {
            if (bit != HWY_SCALAR)
                list.push_back({bit, hwy::TargetName(bit)});
        }
        return list;
    }();
    return targets;
}

void Choose_Vector_Target(std::int64_t bit) {
    Vector_Targets();
    hwy::SetSupportedTargetsForTest(bit);
    hwy::GetChosenTarget().Update(hwy::SupportedTargets());
}

Vector_Target Vector_Target_In_Use() {
    const std::int64_t bit = HWY_DYNAMIC_DISPATCH(Target_Bit)();
    if (bit == HWY_SCALAR)
        return {};
    return {bit, hwy::TargetName(bit)};
}

} // namespace telvo
#endif
