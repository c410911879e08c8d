#pragma once
// The one stack of views over the board. Pushing pauses the view on top and enters the new one;
// popping exits the top view and resumes the one below. A view is never twice on the stack.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/BaseContext.h"

namespace QvGame {

class BaseView;

class ContextManager {
 public:
  static ContextManager& Instance();

  void Push(std::shared_ptr<BaseContext> nextContext);
  // Makes a Context from args and pushes it.
  template <class Context, class... Args>
  void Push(Args&&... args) {
    Push(std::make_shared<Context>(std::forward<Args>(args)...));
  }
  void Pop();
  // Closes the view of this context wherever it stands: the top one as Pop does; one further
  // down leaves the stack and exits while the views above it stay as they are. A context no
  // longer on the stack changes nothing.
  void Close(const std::shared_ptr<BaseContext>& context);
  std::shared_ptr<BaseContext> PeekOrNull() const;
  // Empties the stack without telling any view.
  void Clear() { _contextStack.clear(); }
  bool HaveActiveWindow() const { return !_contextStack.empty(); }
  size_t Count() const { return _contextStack.size(); }
  // The open views' contexts, bottom to top.
  const std::vector<std::shared_ptr<BaseContext>>& Contexts() const { return _contextStack; }
  // The names of the open views, bottom to top (the "views" section of the state dump).
  std::vector<std::string> OpenViewNames() const;

 private:
  ContextManager();
  static BaseView* ViewOf(const BaseContext& context);

  std::vector<std::shared_ptr<BaseContext>> _contextStack;
};

}  // namespace QvGame
