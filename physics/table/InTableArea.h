#pragma once

namespace Billiard {

// Where a ball centre lies: outside the inset outline, touching the island, or free on the cloth.
enum class InTableArea { OutTable = 0, InHole = 1, OnTable = 2 };

}  // namespace Billiard
