/*
 * Forwards each ui reader to the core reader of the same name, passing the box's text and its
 * given name, so the core parses and any refusal names the box.
 */
#include "ui/TypedBoxes.h"

#include "core/runtime/TypedValue.h"
#include "ui/Layout.h"

namespace ui {

// The leading :: selects the core's reader rather than this same-named ui function.
double typedNumber(const TextBox& box) { return ::typedNumber(box.Text(), givenName(box)); }

double typedWithin(const TextBox& box, double least, double largest) {
  return ::typedWithin(box.Text(), givenName(box), least, largest);
}

// accepts and takes pass through unchanged to the core reader.
double typedAccepted(const TextBox& box, bool (*accepts)(double), const std::string& takes) {
  return ::typedAccepted(box.Text(), givenName(box), accepts, takes);
}

int32_t typedWholeWithin(const TextBox& box, int32_t least, int32_t largest) {
  return ::typedWholeWithin(box.Text(), givenName(box), least, largest);
}

int32_t typedRoundedWithin(const TextBox& box, int32_t least, int32_t largest) {
  return ::typedRoundedWithin(box.Text(), givenName(box), least, largest);
}

std::string typedFileNumber(const TextBox& box) { return ::typedFileNumber(box.Text(), givenName(box)); }

}  // namespace ui
