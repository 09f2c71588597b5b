/*
 * Resets every shared variable listed in the included definitions, expanding each entry by its
 * kind, and creates the shared arrays with their bounds.
 */
#include "engine/shared.h"

namespace eng {

void ResetSharedState() {
#define NUM(name) name = 0;
#define STR(name) name.clear();
#define NUM_ARRAY(name) name.Free();
#define STR_ARRAY(name) name.Free();
#include "engine/shared_vars.def"
#include "engine/shared_vars_figures.def"
#undef NUM
#undef STR
#undef NUM_ARRAY
#undef STR_ARRAY
}

void CreateSharedArrays() {
  F_S_A.Dim(40);
  F_A.Dim(40);
  T_S_A.Dim(80);
  T_A.Dim(80);
  // This bound is whatever SAIGO holds when the call is made.
  SFU_A.Dim(SAIGO);
  TANI_S_A.Dim(6);
  TKAI_S_A.Dim(5, 2);
  KKAI_S_A.Dim(10);
  XW_A.Dim(5);
  YW_A.Dim(5);
  G_A.Dim(10, 2);
  X_A.Dim(40);
  Y_A.Dim(40);
  R_A.Dim(10);
  H_A.Dim(10);
  HH_A.Dim(10);
  X_S_A.Dim(20);
  Y_S_A.Dim(20);
  XX_A.Dim(5);
  YY_A.Dim(5);
  RAB_S_A.Dim(10);
  RABM_S_A.Dim(10);
  R1B_S_A.Dim(10);
  U_A.Dim(40);
  V_A.Dim(40);
}

}  // namespace eng
