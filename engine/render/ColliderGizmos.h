#pragma once

// A debug overlay: the outlines of every active, enabled collider as the main camera sees them,
// drawn over everything else (spheres as circles, boxes and prisms by their face edges), one
// colour per layer. Off until switched on.
namespace ColliderGizmos {

void SetVisible(bool visible);
bool visible();

}  // namespace ColliderGizmos
