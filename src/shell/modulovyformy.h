#pragma once
// The hidden module forms of the start-up: `FormU01` (accounting), `FormS01`
// (stock), `FormV01` (production), `FormM01` (payroll), `FormI01` (assets),
// `FormK01` (office) and, with the real-estate database enabled, `FormR01`
// (real estate). They live until their owner, the shared-routine form, ends.
class QObject;

// Creates the module forms in this order, each owned by `vlastnik`, and
// registers them for the loading of the module parameters; the real-estate
// form only when `TH002.QXRealOpen` is 1. Needs the data module.
void VytvorModuloveFormy(QObject* vlastnik);
