// Number texts without their blank, and the error screen.
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace eng {

using namespace literals;

void RemoveSpaces() {
  Str result;
  result.reserve(A_S.size());
  for (char c : A_S)
    if (c != ' ') result += c;
  A_S = result;
}

void NumbersToTexts() {
  for (I = 1; I <= 80; I = I + 1) {
    A_S = S_PfSTR244(T_A(I));
    RemoveSpaces();
    T_S_A(I) = A_S;
  }
  for (I = 1; I <= 40; I = I + 1) {
    A_S = S_PfSTR244(F_A(I));
    RemoveSpaces();
    F_S_A(I) = A_S;
  }
}

void ShowRuntimeError(const RuntimeError& error) {
  S_PsCLS();
  A = static_cast<Num>(error.line);
  A_S = S_PfSTR244(A);
  B = static_cast<Num>(error.code);
  B_S = S_PfSTR244(B);
  const Str message = A_S + "," + B_S + "エラーが発生しました。マウスで×をクリックして下さい。"_sj;
  // In the red 4, which reads on the page as small text does; the pink 13 is a fill.
  constexpr Num kErrorText = 4;
  S_PsSYMBOL40(288, 432, 1, 1, kErrorText, message);
  TraceText("ShowRuntimeError", 288, 432, kErrorText, message);
  TraceErrorScreen(error.line, error.code);
  // Reads no keys: only the closing of the window ends this screen.
  WaitForClose();
}

}  // namespace eng
