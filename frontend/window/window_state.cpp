#include "window/window_state.h"

namespace settings_window {

FormState& State() {
    static FormState state;
    return state;
}

}  // namespace settings_window
