#pragma once
// The hidden module forms of the start-up: `FormU01` (accounting), `FormS01`
// (stock), `FormV01` (production), `FormM01` (payroll), `FormI01` (assets),
// `FormK01` (office) and, with the real-estate database enabled, `FormR01`
// (real estate). They live until their owner, the shared-routine form, ends.
class QObject;
class TFormU01;

// Creates the module forms in this order, each owned by `vlastnik`, and
// registers them for the loading of the module parameters; the real-estate
// form only when `TH002.QXRealOpen` is 1. Needs the data module.
void VytvorModuloveFormy(QObject* vlastnik);

// The stock printouts behind the accounting print hub, wired here because the
// two modules know nothing of each other: the hub's receipt modes (25 and 31)
// print through the stock sales-desk devices, and its invoice print fills the
// VAT recapitulation through the stock printouts' routine.
void PropojZarizeniSkladu(TFormU01& u01);
// The accounting invoice print hands an invoice made from a stock sale to the
// stock's tax document printout.
void PropojTiskFakturSkladu(TFormU01& u01);
// The address book's print of a customer's unpaid invoices, run by the accounting form.
void PropojTiskyAdresare(TFormU01& u01);
