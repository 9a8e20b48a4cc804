// The fixed virtual screen: 1920 x 1080 with the decoration sizes of a current desktop.
#include "platform/screen.hpp"

namespace platform {

int ScreenMetrics::metric(int index) const {
    switch (index) {
        case 0:
            return 1920;  // screen width
        case 1:
            return 1080;  // screen height
        case 2:
            return 17;  // vertical scroll-bar width
        case 4:
            return 23;  // caption height
        case 5:
            return 1;  // border width
        case 6:
            return 1;  // border height
        case 15:
            return 20;  // menu-bar height
        case 20:
            return 17;  // scroll-arrow height
        case 30:
            return 36;  // caption button width
        case 31:
            return 22;  // caption button height
        case 32:
            return 4;  // sizing frame width
        case 33:
            return 4;  // sizing frame height
        default:
            return 0;
    }
}

}  // namespace platform
