#pragma once

namespace telvo {

// View_Kind codes of a view request, as the pages' views are numbered.
inline constexpr int Day_View_Kind = 1;
inline constexpr int Week_View_Kind = 2;
inline constexpr int Week_QF_View_Kind = 3;
inline constexpr int Quarter_View_Kind = 4;
inline constexpr int Month_View_Kind = 5;
inline constexpr int Statistics_View_Kind = 6;

} // namespace telvo
