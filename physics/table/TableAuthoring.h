#pragma once

namespace Billiard {

class Table;

// The authoring commands that prepare a table's boundary lists from its collision mesh and its
// markers, in the order an author runs them: the outline traced into markers (and read back),
// the inset line "ScaledPoints" with the grown island, and the outline vertex objects.
namespace TableAuthoring {
// False when the table has no TableUtil.
bool Prepare(Table& table);
}  // namespace TableAuthoring

}  // namespace Billiard
