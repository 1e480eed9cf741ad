#pragma once

#include "framework/fader.h"
#include "level/finish_flags.h"
#include "level/level_json.h"
#include "level/level_mesh_props.h"

namespace tovrick {

struct LevelInfo;
class LevelMgr;
class Physics;
class Sky;

/// One loaded level: its graph, what is drawn of it, and the physics that it fills.
/// A load is the constructor, `setLayers` and `updateMesh`. Each attempt then begins with `reset`.
class Level {
public:
    /// Reads the level and gives the sky its look. Throws for a faulty level, with the sky untouched.
    /// The record and the physics must outlive the level.
    Level(Framework& framework, Sky& sky, Physics& physics, const LevelMgr& levels, const LevelInfo& info);

    [[nodiscard]] const LevelInfo& info() const { return _info; }
    [[nodiscard]] const LevelIndex& index() const { return _parsed.index; }
    [[nodiscard]] const SkySettings& skySettings() const { return _parsed.skySettings; }
    [[nodiscard]] const Node& getStartNode() const { return *index().startNode; }
    /// The height that the death line hangs below.
    [[nodiscard]] double getZMin() const { return _zMin; }

    /// For the ways, the flags and the sky, at once.
    void setSkySettings(const SkySettings& skySettings);
    /// The ways replace all that `layer` holds. The flags go into `transparentLayer`.
    void setLayers(vulo::LayerRef layer, vulo::LayerRef transparentLayer);
    /// Builds the meshes and the jump turns, and adds the chains to the physics: once for a physics.
    /// With low graphics the outlines are left out.
    void updateMesh();

    /// Back to full opacity, and unfinished flags.
    void reset();
    void update(double dt) { _finishFlags.update(dt); }
    void setFinished(TimeClass timeClass) { _finishFlags.setFinished(timeClass); }
    /// Takes over from a fade that is still running, and ends with the level.
    vulo::Action fade(double fromOpacity, double toOpacity, double sec,
                      vulo::Ease easeType = vulo::Ease::Linear);

private:
    void _insertProps() const;

    Framework& _framework;
    Sky& _sky;
    Physics& _physics;
    const LevelInfo& _info;
    ParsedLevel _parsed;
    double _zMin;

    LevelMeshProps _props;
    FinishFlags _finishFlags;
    vulo::LayerRef _layer;
    Fader _fader;
};

}  // namespace tovrick
