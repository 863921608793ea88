#ifndef NODRIN_CONSTANTS_H
#define NODRIN_CONSTANTS_H

// Material constants and unit conversions shared by the calculation and the texts.
// Inside the program: lengths in cm, forces in kN, moments in kNcm, stresses in kN/cm2.

// Modulus of elasticity of steel (kN/cm2).
constexpr double youngsModulus = 21000.0;
// Partial factor of bolts, welds, plates in bearing and net sections (γM2); γM0 = 1.0 is never divided by.
constexpr double gammaM2 = 1.25;

// Strengths of parts up to 4 cm thick are read at this thickness (cm): fy(strengthThickness).
constexpr double strengthThickness = 1.0;
// Stiffness coefficient (cm) of a component that does not deform, such as a stiffened compression zone.
constexpr double rigidStiffness = 1e9;

// Density of steel (kg/cm3): 7850 kg/m3.
constexpr double steelDensity = 7.85e-3;

// Texts show lengths in mm and the rotational stiffness in kNm.
constexpr double mmPerCm = 10.0;
constexpr double kNcmPerkNm = 100.0;

#endif
