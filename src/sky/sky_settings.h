#pragma once

#include "core/color.h"

namespace tovrick {

/// The look of one level or menu page. A new record holds the default look.
struct SkySettings {
    struct Gradient {
        Color color1 = Color::blue;
        Color color2 = Color::fromHex("D4EBFF");
        Color color3 = Color::white;
        Color color4 = Color::white;
        /// Where along the gradient, in 0..1, the second and third colour stand.
        double pos2 = 1;
        double pos3 = 1;

        friend bool operator==(const Gradient&, const Gradient&) = default;
    };

    /// The light on ways and flags. The alphas mean nothing.
    struct Way {
        Color diffuseColor = Color::fromHex("9F9E9D00");
        Color ambientColor = Color::fromHex("A3A0A5");

        friend bool operator==(const Way&, const Way&) = default;
    };

    struct Scale {
        double min = 200;
        double max = 400;

        friend bool operator==(const Scale&, const Scale&) = default;
    };

    struct Cloud {
        double spawnDelay = 150;  ///< World units of travel between two clouds of one channel.
        double speed = 10;        ///< World units a second. It is also the wind in the flags.
        Scale scale;
        double opacity = 1;
        Color specularColor = Color::white;
        Color diffuseColor = Color::fromHex("F0F0F0");
        Color ambientColor = Color::fromHex("7F8992");

        friend bool operator==(const Cloud&, const Cloud&) = default;
    };

    Gradient skyGradient;
    Color runnerColor = Color::black;
    double lightAngle = 65;  ///< Degrees.
    Way way;
    Cloud cloud;

    friend bool operator==(const SkySettings&, const SkySettings&) = default;
};

}  // namespace tovrick
