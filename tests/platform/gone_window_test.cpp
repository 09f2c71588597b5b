// The guard against errors about a window that is gone, without an X server: Xlib's
// one error handler is called as Xlib would call it, with guards alive in any number.
#include <gtest/gtest.h>

#include "platform/window/gone_window.h"
// After SDL: the X headers define macros (None, Status) that clash.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

#include <optional>
#include <string>

namespace {

int passed_on = 0;  // errors that reached the handler in force before the guards

int Count(Display*, XErrorEvent*) {
  ++passed_on;
  return 0;
}

struct ErrorHandlers {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW);
  decltype(&XSetErrorHandler) set =
      xlib != nullptr ? reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(xlib, "XSetErrorHandler")) : nullptr;
  ~ErrorHandlers() {
    if (xlib != nullptr) dlclose(xlib);
  }
  XErrorHandler Current() const {
    const XErrorHandler current = set(Count);
    set(current);
    return current;
  }
};

constexpr unsigned long kFirst = 0x200002, kSecond = 0x400002, kOther = 0x600002;

struct Error {
  const char* what;
  unsigned char code;
  unsigned long resource;
};

// The errors that `handler` passes on to the one found before the guards, by name.
std::string Unforgiven(XErrorHandler handler, std::initializer_list<Error> errors) {
  std::string unforgiven;
  for (const Error& e : errors) {
    XErrorEvent event{};
    event.type = 0;
    event.error_code = e.code;
    event.request_code = X_SendEvent;
    event.resourceid = e.resource;
    passed_on = 0;
    handler(nullptr, &event);
    if (passed_on > 0) unforgiven += std::string(unforgiven.empty() ? "" : ", ") + e.what;
  }
  return unforgiven;
}

// Two guards alive at once, and each going first: every watched window's end is
// forgiven while its guard lives, every other error reaches the handler found before
// the first guard exactly once, and once the last guard is gone that handler is back.
TEST(GoneWindowGuard, AnyNumberOfGuardsForgiveOnlyTheirWindowsEnd) {
  ErrorHandlers handlers;
  ASSERT_NE(handlers.set, nullptr) << "libX11 could not be loaded";
  const XErrorHandler outside = handlers.set(Count);
  for (bool first_goes_first : {false, true}) {
    std::optional<platform::GoneWindowGuard> first, second;
    first.emplace();
    first->Watch(kFirst);
    second.emplace();
    second->Watch(kSecond);
    const std::initializer_list<Error> errors = {
        {"the first window gone", BadWindow, kFirst},
        {"the second window gone", BadDrawable, kSecond},
        {"another window gone", BadWindow, kOther},
        {"another error about the first window", BadValue, kFirst},
    };
    EXPECT_EQ(Unforgiven(handlers.Current(), errors), "another window gone, another error about the first window");
    (first_goes_first ? first : second).reset();
    EXPECT_EQ(Unforgiven(handlers.Current(), errors),
              first_goes_first ? "the first window gone, another window gone, another error about the first window"
                               : "the second window gone, another window gone, another error about the first window");
    first.reset();
    second.reset();
    EXPECT_EQ(handlers.Current(), &Count) << (first_goes_first ? "the first guard went first" : "the second went first");
  }
  handlers.set(outside);
}

}  // namespace
