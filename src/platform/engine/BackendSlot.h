#pragma once
// Which implementation of a service interface the process uses: the desktop one, made on first
// use, unless a test or another platform has put its own in (null puts the desktop one back).
namespace platform {

template <class Interface, class Desktop>
class BackendSlot {
 public:
  static Interface& Get() {
    static Desktop desktop;
    return installed_ ? *installed_ : desktop;
  }
  static void Set(Interface* backend) { installed_ = backend; }

 private:
  static inline Interface* installed_ = nullptr;
};

}  // namespace platform
