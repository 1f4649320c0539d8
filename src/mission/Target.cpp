/*
 * Brings out groups of enemies in order, using the kills counted against the current group to
 * decide when to activate the next.
 */
#include "mission/Target.h"

#include "platform/core/Object.h"
#include "platform/log/Log.h"

namespace velkrin {

void Target::start() {
    TotalArea = static_cast<int>(GPTargetArea.size());
    currentArea = 0;
    for (size_t area = 0; area < GPTargetArea.size(); ++area) showArea(area, area == 0);
}

void Target::checkClearArea() {
    // After the last area currentArea equals TotalArea, so further kills are ignored instead of
    // indexing past the vector.
    if (currentArea >= TotalArea) return;
    GP_TargetArea& area = GPTargetArea[static_cast<size_t>(currentArea)];
    area.killEnemy += 1;
    log::info("kill enemy  = ", area.killEnemy);
    // With 3 entries the third kill moves on; empty references count as entries too.
    if (area.killEnemy < static_cast<int>(area.Enemyies.size())) return;
    currentArea += 1;
    log::info("currentArea  = ", currentArea);
    if (currentArea < TotalArea) showArea(static_cast<size_t>(currentArea), true);
}

void Target::showArea(size_t area, bool shown) {
    for (const Ref<Object>& enemy : GPTargetArea[area].Enemyies)
        if (enemy) enemy->setActive(shown);
}

}  // namespace velkrin
