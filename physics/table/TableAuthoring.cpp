/*
 * Runs the authoring steps in their fixed order; without a TableUtil it returns before changing
 * anything.
 */
#include "physics/table/TableAuthoring.h"

#include "physics/table/Table.h"

namespace Billiard {

bool TableAuthoring::Prepare(Table& table) {
    TableUtil* util = table.GetComponent<TableUtil>();
    if (!util) return false;
    util->GetEdgePoints();
    util->GetEdgePointsScaleIn();
    table.ReadVertices();
    table.tableUtil = util;
    return true;
}

}  // namespace Billiard
