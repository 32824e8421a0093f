#pragma once
// The look-ups of a firm in outside registers, without widgets: the Czech
// business register ARES (its economic subject by company ID, from the
// register's REST service answering JSON), the Polish
// business register GUS BIR for Polish and Slovak firms where the workstation
// has it switched on, and the EU VIES check of a VAT number. The services'
// addresses are settings (the public services by default); the key of the
// Polish register is a secret of the installation. Questions and messages go
// through the caller's answerer.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class TDotazyUkonu;

namespace registr {

// The settings group of the addresses and the switch.
inline constexpr const char* kKlicNastaveni = "\\Software\\Korvantis\\Registry";
// The secret holding the user key of the Polish register.
inline constexpr const char* kTajemstviBIR = "BirUserKey";
// Answers above this size are refused unread.
inline constexpr int kMaxOdpoved = 1024 * 1024;

QString AdresaAres();    // the base address of the REST service (setting "AresUrl")
QString AdresaBIR();
QString AdresaVIES();
void NastavAdresy(const QString& ares, const QString& bir, const QString& vies);   // empty: the default
// Whether Polish and Slovak firms are looked up in the Polish register (this workstation).
bool RegistrBIR();
void NastavRegistrBIR(bool zapnuto);

// One extract of the register, as the extract window shows it.
struct VypisRegistru {
    bool radek = false;          // the answer gave a subject (a row of the extract)
    int Cislo = 0;               // the register's error code; 0 when valid
    QString Nazev1, Ulice, Misto, PSC, Zeme, ICO, DIC, GPS, Smlouva, Poznamka;
    QString DatZapis, CasZapis, StavSubj, PravniForma, KodKraje, NazKraje, KodOkresu, NazOkresu;
    QString RegZapis, RegOV, RegDatum, KodZU, NazZU;
    // the ticks of the flags
    bool zapsanoOR = false, zivnostUrad = false, dicRegistrace = false, insolvence = false, upadce = false;
    QStringList xmlAres;         // the answer's names and values, one a line (nested names joined by dots)
};

// The company ID as it goes into the request: its digits, zero-padded to 8.
// Empty, with the message in `zprava`, when it is missing, holds anything but
// digits (spaces aside) or more than 8 of them.
QString IcoDotazu(const QString& ico, QString& zprava);

// The request of one subject: the base address, "/ekonomicke-subjekty/" and the ID.
QString AdresaDotazuAres(const QString& ico8);
// Reads the register's JSON answer: a subject (its name, seat, VAT number,
// the ticks of its registrations) or the register's error object (`Cislo`
// 999, its text in `Poznamka`). False with `chyba` when the text is no JSON
// object.
bool CtiOdpovedAres(const QByteArray& odpoved, VypisRegistru& v, QString* chyba = nullptr);

// The whole look-up of `ico` in ARES: checks the ID, asks the register, reads
// the answer; every message goes to `dotazy`, and a register that cannot be
// reached is told apart from a number it does not know. False when nothing
// valid came.
bool AresBasic(const QString& ico, VypisRegistru& v, TDotazyUkonu& dotazy);

// The Polish register: the firm with this NIP (10 digits) or REGON (9 or 14)
// into `v` (country "POLSKO"); false, silently, when not found or the register
// cannot be reached (logged).
bool NajdiBIR(const QString& ico, VypisRegistru& v);
// Reads the register's search result (the XML text of DaneSzukaj…Result).
bool CtiDaneBIR(const QString& dane, VypisRegistru& v);

// ---- VIES
// The request envelope of checkVatApprox for `dic` with the requester's VAT
// number `vlastniDic` (both split into country and number).
QByteArray PozadavekVIES(const QString& dic, const QString& vlastniDic);
// The six result lines of an answer; false with `chyba` for a fault or an
// answer that is not one.
bool CtiOdpovedVIES(const QByteArray& odpoved, QStringList& radky, QString& chyba);
// The check of one VAT number: the six lines, or on a failure one line: the
// service not reached ("Službu VIES nelze zastihnout…", its cause logged), else "Chyba
// při kontrole DIČ: <dic> (VIES)" (written to the change log and the log);
// either told through `dotazy`.
QStringList KontrolaVIES(const QString& dic, TDotazyUkonu& dotazy);
// The record check as the address book runs it: no VAT number gives "Není
// zadán DIČ firmy !"; otherwise the check, and with `ukaz` or a valid number
// the result told. Returns whether the number is valid.
bool KontrolaVIESFirmy(const QString& dic, bool ukaz, TDotazyUkonu& dotazy, QStringList* radky = nullptr);

} // namespace registr
