#pragma once
// The hidden accounting service form: the accounting parameters (U001) and this
// workstation's accounting settings (U002), loaded into TU001 and TU002.
// Created first among the module forms at start-up.
#include <QObject>
#include <memory>
#include "platform/memtable/memtable.h"

namespace db { class Transaction; }

class TFormU01 : public QObject {
    Q_OBJECT
public:
    explicit TFormU01(QObject* parent = nullptr);
    ~TFormU01() override;

    bool NactiU001(bool otevrit);
    // Called again after a change of the workstation number.
    bool NactiU002(bool otevrit);
    // The accounting code-list cache; the lists are defined when their tables
    // and windows exist, until then there is nothing to load or close.
    void NactiCiselniky(bool nactiCis1);
    void ResetCisU();
    // Clears the date of the loaded exchange rates, defines the in-memory rate
    // table HS04 (Kod, Datum, Kurz) and starts the main window's menu timer.
    void HS04Init();
    MemTable HS04;

private:
    std::unique_ptr<db::Transaction> TransU01;
    bool nactenoU001_ = false, nactenoU002_ = false;
};

extern TFormU01* FormU01;
