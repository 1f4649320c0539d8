#pragma once
#include "content/ui/UiFactory.h"

namespace velkrin {
class SplashManage;
}

namespace velkrin::content {

/// The consent question ("TermsPanel"), hidden: asked at the first start and again by the
/// privacy button; its answers go to `splash`.
Object* buildConsentQuestion(UiFactory& ui, Object* root, SplashManage& splash);

}  // namespace velkrin::content
