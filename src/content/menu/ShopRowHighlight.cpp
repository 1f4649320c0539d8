/*
 * Repaints every live row's image on each late update by comparing its index with the menu's
 * current gun number, so row order must follow that numbering.
 */
#include "content/menu/ShopRowHighlight.h"

#include "menu/MM_manager.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace velkrin::content {

void ShopRowHighlight::lateUpdate() {
    for (size_t n = 0; n < rows.size(); ++n)
        if (Object* row = rows[n].get())
            if (auto* image = row->getComponent<ui::Image>())
                image->color = static_cast<int>(n) == MM_manager::Gun_Num ? highlighted : normal;
}

}  // namespace velkrin::content
