// Fillet welds: thickness, one- or two-sided, and the stresses of their last proof.

#include "model/Weld.h"

FXIMPLEMENT(Weld, Component, nullptr, 0)

Weld::Weld(const char* name, int mode) : Component(name) { setMode(mode); }

Weld::Weld(const char* name, double thickness, int mode) : Component(name), thickness(thickness) { setMode(mode); }

Weld::Weld(Weld const& other)
    : Component(other.name()),
      thickness(other.thickness),
      mode(other.mode),
      sigma(other.sigma),
      tau(other.tau),
      fvwd(other.fvwd),
      proofOk(other.proofOk) {}
