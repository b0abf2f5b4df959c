#pragma once
// The observatories the observation window offers, one option button each
// (Option9), in the order of the buttons: element 0 stands for none. The
// button after the last one takes the code typed in "иная Obs" and the
// coordinates kOtherCoordinate. An observatory added here gets its button.
#include <iterator>

namespace observatories {

struct Observatory {
  const char* code;
  const char* longitude;  // degrees east, as the boxes show it
  const char* latitude;   // degrees north
};

inline constexpr Observatory kListed[] = {
    {"", "0", "0"},           {"GREN", "0", "51,477"},    {"PARI", "2,337", "48,836"},
    {"USNO", "-77,066", "38,921"}, {"NIKO", "31,975", "46,972"}, {"CAPE", "18,477", "-33,934"},
    {"SUMM", "0", "0"},
};
inline constexpr int kOther = static_cast<int>(std::size(kListed));
inline constexpr const char* kOtherCaption = "иное";
inline constexpr const char* kOtherCoordinate = "1,111";

}  // namespace observatories
