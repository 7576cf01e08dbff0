#pragma once

#include "platform/foundation/FileError.h"

namespace platform::appintents {

// What running an intent ends in: the empty result, or the file error that stopped it, unchanged.
using IntentResult = foundation::Status;

// The empty result: no value, no dialog.
[[nodiscard]] inline IntentResult emptyResult() { return foundation::ok(); }

}  // namespace platform::appintents
