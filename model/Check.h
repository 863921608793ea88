#ifndef NODRIN_CHECK_H
#define NODRIN_CHECK_H

// The verdict of a proof (Verdict) and the rule that gives it from a ratio.

// The outcome of a proof: its ratio holds (at most 1.0), exceeds 1.0, or a demand met no
// resistance at all (an infinite ratio, shown as "kein Widerstand").
enum class Verdict { passes, fails, noResistance };

// The verdict of an action-over-resistance ratio. A ratio fails only above 1.0; a ratio that is no
// number fails too, so that no undefined result can pass.
Verdict verdictOf(double ratio);

inline bool failed(Verdict v) { return v != Verdict::passes; }

#endif
