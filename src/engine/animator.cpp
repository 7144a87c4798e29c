#include "engine/animator.h"

namespace quillon {

Animator& NullAnimator() {
  static Animator none;
  return none;
}

}  // namespace quillon
