#pragma once
// Every process-wide object of the program in one place: who creates it, who
// owns it and how long it lives. Each is defined beside its class; this
// header only declares them, so that it costs nothing to include.
//
// Order of life:
//   1. The program block (`Program`, in the shell; the test installations do
//      the same) creates the data module, then the main window, then the
//      shared-routine form, and destroys them in reverse order at its end.
//   2. The start-up creates the hidden module forms (`VytvorModuloveFormy`)
//      as children of the shared-routine form, in the order they load their
//      parameters; they die with it.
//   3. The records are plain values that live as long as the process; the
//      settings fill TH002 and Volby, the firm opening the firm's part of
//      TH002, the module forms their parameter records.
// A pointer is null while its object does not exist (before the start, in a
// test that does not create it); every user checks.

class TDataModule1;
class TFormH01;
class TFormH02;
class TFormU01;
class TFormS01;
class TFormV01;
class TFormM01;
class TFormI01;
class TFormK01;
class TFormR01;
struct TH002Rec;
struct InstallOptions;
struct TU001Rec;
struct TU002Rec;
struct TS001Rec;
struct TS002Rec;
struct TV001Rec;
struct TM001Rec;
struct TM002Rec;
struct TI001Rec;
struct TD001Rec;
struct TK001Rec;
struct TR001Rec;
struct TNastaveniStrany;

// ---- created by the program block, in this order
extern TDataModule1* DataModule1;   // every database connection; first to live, last to go
extern TFormH01* FormH01;           // the main window (lower layers use hlavniOkno())
extern TFormH02* FormH02;           // the shared routines and the start-up panel

// ---- hidden module forms: created by the start-up, owned by FormH02
extern TFormU01* FormU01;           // accounting
extern TFormS01* FormS01;           // stock
extern TFormV01* FormV01;           // production
extern TFormM01* FormM01;           // payroll
extern TFormI01* FormI01;           // fixed assets
extern TFormK01* FormK01;           // office
extern TFormR01* FormR01;           // real estate (only with QXRealOpen=1)

// ---- records for the whole process
extern TH002Rec TH002;              // login context: settings, firm, year, user
extern InstallOptions Volby;        // per-installation switches of the INI file
extern TU001Rec TU001;              // accounting parameters of the firm (U001), by FormU01
extern TU002Rec TU002;              // ... of this workstation (U002), by FormU01
extern TS001Rec TS001;              // stock parameters of the firm (S001), by FormS01
extern TS002Rec TS002;              // ... of this workstation (S002), by FormS01
extern TV001Rec TV001;              // production parameters (V001), by FormV01
extern TM001Rec TM001;              // payroll parameters (M001), by FormM01
extern TM002Rec TM002;              // ... of this workstation (M002), by FormM01
extern TI001Rec TI001;              // fixed-asset parameters (I001), by FormI01
extern TD001Rec TD001;              // small-asset parameters (D001), by FormI01
extern TK001Rec TK001;              // office parameters (K001), by FormK01
extern TR001Rec TR001;              // real-estate parameters (R001), by FormR01
extern TNastaveniStrany NastaveniStrany;   // the page set-up of the printed reports

// The window list and the keyboard state of the user-interface thread are in
// shared/seznamoken.h, beside the routines that keep them.
