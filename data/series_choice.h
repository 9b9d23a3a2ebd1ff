#pragma once

#include "series.h"

namespace telvo {

// The request a stored choice asks for: its dates (an empty or bad text: no
// date), the devices of it that the settings still name, in slot order, its
// zone and its step (an unknown step name: days).
Series_Request Request_Of_Choice(const Model &model, const Series_Choice_Record &choice);

// The stored choice of a request, the file kept as it was.
void Store_Choice(Series_Choice_Record &choice, const Series_Request &request);

// What keeps a request from being written.
enum class Series_Problem { None, No_Date, From_After_To, No_Device };
Series_Problem Problem_Of(const Series_Request &request);

} // namespace telvo
