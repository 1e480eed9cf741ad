#pragma once

#include <optional>
#include <vector>

#include "framework/fader.h"
#include "runner/open_marker.h"

namespace tovrick {

struct Framework;
struct SkySettings;
class RunMarkerGL;

/// The trail: paints the tops of the surfaces under the runner's path in their full colour.
/// A finished quad is written once, so a frame costs the same however long the trail is.
class RunMarker {
public:
    RunMarker(Framework& framework, vulo::Layer& layer);

    /// Wipes the trail. After a change of level it must come before the next update.
    void reset();
    void setSkySettings(const SkySettings& skySettings) const;
    /// Takes over from a fade that is still running.
    vulo::Action fade(double fromOpacity, double toOpacity, double sec,
                      vulo::Ease easeType = vulo::Ease::Linear);
    /// Paints what was covered in one drawn frame.
    void updateFromSegmentInfo(const SegmentInfo& segmentInfo);

    [[nodiscard]] const vulo::Mesh& finishedMesh() const { return *_finished.mesh; }
    /// Holds the marker that is still growing.
    [[nodiscard]] const vulo::Mesh& currentMesh() const { return *_current.mesh; }

private:
    struct Sheet {
        Sheet(Framework& framework, vulo::Layer& layer);

        vulo::MeshRef mesh;
        std::shared_ptr<RunMarkerGL> shader;
        vulo::PropRef prop;
    };

    void _paint(const SegmentPart& part, double runnerMaxY);
    void _finishMarker();
    void _redrawOpenMarker() const;

    Sheet _finished;
    Sheet _current;

    OpenMarker _marker;
    std::optional<Weather> _travel;
    /// Where the runner turned onto this leg.
    std::optional<double> _lastTurnX;
    SurfaceCover _cover;
    std::vector<SurfacePiece> _pieces;

    Fader _fader;
};

}  // namespace tovrick
