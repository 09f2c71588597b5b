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
#include <vector>

namespace {

int passed_on = 0;  // errors that reached the handler in force before the guards
std::vector<unsigned long> passed_on_about;  // the resource each of them named

int Count(Display*, XErrorEvent* error) {
  ++passed_on;
  passed_on_about.push_back(error->resourceid);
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

// Stand for two connections to the X server; the guard never looks into them.
Display* const kSdls = reinterpret_cast<Display*>(0x1000);
Display* const kAnother = reinterpret_cast<Display*>(0x2000);

struct Error {
  const char* what;
  unsigned char code;
  unsigned long resource;
  unsigned char request = X_SendEvent;
  unsigned long serial = 0;
  Display* display = kSdls;
};

// The errors that `handler` passes on to the one found before the guards, by name.
std::string Unforgiven(XErrorHandler handler, const std::vector<Error>& errors) {
  std::string unforgiven;
  for (const Error& e : errors) {
    XErrorEvent event{};
    event.type = 0;
    event.error_code = e.code;
    event.request_code = e.request;
    event.resourceid = e.resource;
    event.serial = e.serial;
    passed_on = 0;
    handler(e.display, &event);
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
    const std::vector<Error> errors = {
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

// SDL's handling of its window, gone, brings about errors about other ids: forgiven
// only where they follow from a forgiven error as SDL's requests make them, on the
// connection that made them.
TEST(GoneWindowGuard, ForgivesWhatSdlsHandlingOfTheGoneWindowBringsAbout) {
  ErrorHandlers handlers;
  ASSERT_NE(handlers.set, nullptr) << "libX11 could not be loaded";
  const XErrorHandler outside = handlers.set(Count);
  // SDL's answer to a ConfigureNotify: the window's parent asked for, coordinates
  // translated from it at once; the query failed, the parent is left unset.
  const Error query{"the query", BadWindow, kFirst, X_QueryTree, 40};
  const Error translation{"the translation", BadWindow, 0, X_TranslateCoords, 41};
  // A graphics context made for the window, and freed later.
  const Error making{"the making", BadDrawable, kFirst, X_CreateGC, 50};
  const Error freeing{"the freeing", BadGC, 0x800010, X_FreeGC, 90};
  struct Case {
    const char* what;
    std::vector<Error> errors;
    std::string unforgiven;
  };
  const Case cases[] = {
      {"a translation straight after the failed query", {query, translation}, ""},
      {"a translation from a stray parent id",
       {query, {"the translation", BadWindow, 0x55555555, X_TranslateCoords, 41}},
       ""},
      {"a translation with a request between", {query, {"the translation", BadWindow, 0, X_TranslateCoords, 42}},
       "the translation"},
      {"a translation on another connection",
       {query, {"the translation", BadWindow, 0, X_TranslateCoords, 41, kAnother}},
       "the translation"},
      {"a translation after a query about another window",
       {{"the query", BadWindow, kOther, X_QueryTree, 40}, translation},
       "the query, the translation"},
      {"a translation with no query before", {translation}, "the translation"},
      {"another error of the translation", {query, {"the translation", BadValue, 0, X_TranslateCoords, 41}},
       "the translation"},
      {"the freeing of a context whose making failed", {making, freeing}, ""},
      {"a second freeing", {making, freeing, {"the second freeing", BadGC, 0x800011, X_FreeGC, 91}},
       "the second freeing"},
      {"a freeing with no failed making", {freeing}, "the freeing"},
      {"a freeing on another connection", {making, {"the freeing", BadGC, 0x800010, X_FreeGC, 90, kAnother}},
       "the freeing"},
  };
  for (const Case& c : cases) {
    platform::GoneWindowGuard guard;
    guard.Watch(kFirst);
    EXPECT_EQ(Unforgiven(handlers.Current(), c.errors), c.unforgiven) << c.what;
  }
  handlers.set(outside);
}

// While the window to watch is being made its id is not known: errors that a window
// does not exist wait until it is named, then are forgiven when about it (it is gone)
// and passed on, as Xlib would have passed them, when not. Other errors pass at once.
TEST(GoneWindowGuard, ErrorsWhileTheWindowIsMadeWaitForItsName) {
  ErrorHandlers handlers;
  ASSERT_NE(handlers.set, nullptr) << "libX11 could not be loaded";
  const XErrorHandler outside = handlers.set(Count);
  {
    platform::GoneWindowGuard made_gone, made_whole;
    made_gone.BeforeCreate();
    EXPECT_EQ(Unforgiven(handlers.Current(), {{"the window being made, gone", BadWindow, kFirst, X_ChangeProperty},
                                              {"another window gone", BadDrawable, kOther, X_CopyArea},
                                              {"another error", BadValue, kFirst, X_ConfigureWindow}}),
              "another error");
    passed_on_about.clear();
    made_gone.Watch(kFirst);
    EXPECT_EQ(passed_on_about, std::vector<unsigned long>{kOther});
    EXPECT_TRUE(made_gone.Gone());
    // Once named, errors about the window go by the window.
    EXPECT_EQ(Unforgiven(handlers.Current(), {{"the window, gone", BadWindow, kFirst, X_MapWindow},
                                              {"another window gone", BadWindow, kOther, X_MapWindow}}),
              "another window gone");

    made_whole.BeforeCreate();
    passed_on_about.clear();
    made_whole.Watch(kSecond);
    EXPECT_TRUE(passed_on_about.empty());
    EXPECT_FALSE(made_whole.Gone());
  }
  handlers.set(outside);
}

}  // namespace
