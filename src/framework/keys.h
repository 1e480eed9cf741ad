#pragma once

namespace tovrick {

/// The values are the desktop's key codes.
// clang-format off
enum class Key {
    Backspace = 8, Enter = 13, Esc = 27, Space = 32, NumpadPlus = 43, NumpadDash = 45, Delete = 127,
    RightArrow = 335, LeftArrow, DownArrow, UpArrow,
    Ctrl = 480, Shift, Alt,
    N0 = '0', N1, N2, N3, N4, N5, N6, N7, N8, N9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

namespace Keys {

/// The code that the host reports for a key. Browsers number some keys their own way.
[[nodiscard]] constexpr int get(Key key, bool inBrowser = false) {
    if (!inBrowser) return int(key);
    switch (key) {
        case Key::Shift: return 16;
        case Key::Ctrl: return 17;
        case Key::Alt: return 18;
        case Key::LeftArrow: return 37;
        case Key::UpArrow: return 38;
        case Key::RightArrow: return 39;
        case Key::DownArrow: return 40;
        case Key::Delete: return 46;
        default: return Key::A <= key && key <= Key::Z ? int(key) - 'a' + 'A' : int(key);
    }
}

}  // namespace Keys
}  // namespace tovrick
