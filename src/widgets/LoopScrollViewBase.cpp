/*
 * Hands the shared list settings to a field visitor by name; LoopScrollViewInfinite adds its own
 * fields before calling this.
 */
#include "widgets/LoopScrollViewBase.h"

#include "platform/engine/FieldVisitor.h"

void LoopScrollViewBase::Fields(platform::FieldVisitor& v) {
  v.Field("preloadThreshold", preloadThreshold);
  v.Field("spaceing", spaceing);
  v.Field("hBlank", hBlank);
  v.Field("vBlank", vBlank);
  v.Field("itemSize", itemSize);
  v.Field("itemCountPerUnit", itemCountPerUnit);
  v.Field("itemTemplate", itemTemplate);
}
