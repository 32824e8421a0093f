#pragma once
// Listens for Firebird events (POST_EVENT) on one attachment. The server calls
// back on its own thread; the listener hands each event to the thread that
// owns it (the UI thread) as the signal `eventFired`.
#include <QObject>
#include <QStringList>
#include <memory>

namespace db {

class Database;

class EventListener : public QObject {
    Q_OBJECT
public:
    explicit EventListener(Database& db, QObject* parent = nullptr);
    ~EventListener() override;

    // Adds a name; a name already listed is not added twice. Re-registers.
    void registerEvent(const QString& name);
    const QStringList& events() const { return names_; }
    bool registered() const;
    void unregisterAll();

signals:
    void eventFired(const QString& name, int count);

private:
    struct Impl;
    friend struct Impl;
    void deliver(const QString& name, int count);
    Database& db_;
    QStringList names_;
    std::shared_ptr<Impl> d_;
};

} // namespace db
