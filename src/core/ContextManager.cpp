/*
 * Push, Pop and Close turn changes of one vector, whose back is the view on top, into enter, exit,
 * pause and resume calls. The vector holds only contexts; the view behind one is looked up through
 * UIManager by its type for each call, and a view that cannot be found gets no call. The vector is
 * already updated when OnEnter, OnExit or OnResume runs, so a view that pushes or closes from
 * there works on the new stack.
 */
#include "core/ContextManager.h"

#include <algorithm>

#include "core/BaseView.h"
#include "core/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/StateDump.h"

namespace QvGame {

ContextManager& ContextManager::Instance() {
  static ContextManager instance;
  return instance;
}

ContextManager::ContextManager() {
  // Scripted plays see what a player sees: which views cover the board.
  platform::StateDump::Add("views", [this] { return nlohmann::json(OpenViewNames()); });
}

std::vector<std::string> ContextManager::OpenViewNames() const {
  std::vector<std::string> names;
  for (const auto& context : _contextStack) names.push_back(context->ViewType().Name());
  return names;
}

BaseView* ContextManager::ViewOf(const BaseContext& context) {
  platform::GameObject* go = UIManager::Instance().GetSingleUI(context.ViewType());
  if (!go) return nullptr;
  BaseView* view = go->GetComponent<BaseView>();
  if (!view) platform::Log::Error("view {} has no view component on its root", context.ViewType().ToString());
  return view;
}

void ContextManager::Push(std::shared_ptr<BaseContext> nextContext) {
  if (!nextContext) return;
  const std::string& path = nextContext->ViewType().Path();
  // Compares paths, not context pointers: a second context for an open view is dropped, however
  // deep that view lies.
  if (std::any_of(_contextStack.begin(), _contextStack.end(),
                  [&](const auto& c) { return c->ViewType().Path() == path; }))
    return;
  std::shared_ptr<BaseContext> below = PeekOrNull();
  if (below)
    if (BaseView* view = ViewOf(*below)) view->OnPause(below);
  _contextStack.push_back(nextContext);
  BaseView* view = ViewOf(*nextContext);
  if (!view) {
    // Nothing could be opened: leave the stack as it was, or it would refuse this view forever.
    _contextStack.pop_back();
    if (below)
      if (BaseView* belowView = ViewOf(*below)) belowView->OnResume(below);
    return;
  }
  view->OnEnter(nextContext);
}

void ContextManager::Pop() {
  if (_contextStack.empty()) return;
  // This copy keeps the context alive for OnExit once the stack has let go of it.
  std::shared_ptr<BaseContext> top = _contextStack.back();
  _contextStack.pop_back();
  if (BaseView* view = ViewOf(*top)) view->OnExit(top);
  if (std::shared_ptr<BaseContext> next = PeekOrNull())
    if (BaseView* view = ViewOf(*next)) view->OnResume(next);
}

void ContextManager::Close(const std::shared_ptr<BaseContext>& context) {
  auto it = std::find(_contextStack.begin(), _contextStack.end(), context);
  if (it == _contextStack.end()) return;
  // With A, B, C on the stack, closing C goes through Pop and resumes B; closing A leaves B, C and
  // calls only A's OnExit.
  if (std::next(it) == _contextStack.end()) return Pop();
  _contextStack.erase(it);
  if (BaseView* view = ViewOf(*context)) view->OnExit(context);
}

std::shared_ptr<BaseContext> ContextManager::PeekOrNull() const {
  return _contextStack.empty() ? nullptr : _contextStack.back();
}

}  // namespace QvGame
