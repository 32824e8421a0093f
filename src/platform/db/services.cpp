#include "platform/db/services.h"
#include "platform/db/fbapi.h"
#include <ibase.h>
#include <vector>

using namespace Firebird;

namespace db {

namespace {

class Service {
public:
    explicit Service(const ServiceLogin& login)
    {
        fb::Status st;
        IXpbBuilder* spb = nullptr;
        try {
            spb = fb::util()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
            if (!login.user.isEmpty()) spb->insertString(&st, isc_spb_user_name, login.user.toUtf8().constData());
            if (!login.password.isEmpty()) spb->insertString(&st, isc_spb_password, login.password.toUtf8().constData());
            if (login.server.isEmpty()) spb->insertString(&st, isc_spb_config, "Providers=Engine12");
            QByteArray name = login.server.isEmpty() ? QByteArray("service_mgr")
                                                     : (login.server + QStringLiteral(":service_mgr")).toUtf8();
            svc_ = fb::provider()->attachServiceManager(&st, name.constData(), spb->getBufferLength(&st),
                                                        spb->getBuffer(&st));
            spb->dispose();
        } catch (const FbException& e) {
            if (spb) spb->dispose();
            fb::raise(e);
        }
    }
    ~Service()
    {
        if (!svc_) return;
        fb::Status st;
        try { svc_->detach(&st); } catch (const FbException&) { svc_->release(); }
    }

    void start(IXpbBuilder* spb, fb::Status& st)
    {
        svc_->start(&st, spb->getBufferLength(&st), spb->getBuffer(&st));
    }

    // Reads the output of the running action line by line until its end.
    void readLines(const ServiceOutput& out)
    {
        fb::Status st;
        const unsigned char req[] = {isc_info_svc_line};
        std::vector<unsigned char> buf(16384);
        for (;;) {
            svc_->query(&st, 0, nullptr, sizeof req, req, unsigned(buf.size()), buf.data());
            const unsigned char* p = buf.data();
            if (*p != isc_info_svc_line) break;
            ++p;
            unsigned len = unsigned(p[0]) | (unsigned(p[1]) << 8);
            p += 2;
            if (len == 0) break;   // end of output
            if (out) out(QString::fromUtf8(reinterpret_cast<const char*>(p), int(len)));
        }
    }

    // Waits until the running action has ended (its output is drained).
    void drain()
    {
        fb::Status st;
        const unsigned char req[] = {isc_info_svc_to_eof};
        std::vector<unsigned char> buf(65536);
        for (;;) {
            svc_->query(&st, 0, nullptr, sizeof req, req, unsigned(buf.size()), buf.data());
            const unsigned char* p = buf.data();
            if (*p != isc_info_svc_to_eof) break;
            unsigned len = unsigned(p[1]) | (unsigned(p[2]) << 8);
            if (len == 0 && p[3] != isc_info_truncated) break;
        }
    }

    IService* handle() { return svc_; }

private:
    IService* svc_ = nullptr;
};

IXpbBuilder* startSpb(fb::Status& st, unsigned char action)
{
    IXpbBuilder* spb = fb::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
    spb->insertTag(&st, action);
    return spb;
}

void runWithOutput(const ServiceLogin& login, const std::function<void(IXpbBuilder*, fb::Status&)>& fill,
                   unsigned char action, bool verbose, const ServiceOutput& out, bool withOutput = true)
{
    Service svc(login);
    fb::Status st;
    IXpbBuilder* spb = nullptr;
    try {
        spb = startSpb(st, action);
        fill(spb, st);
        // The server reports the end of an action, and its failure, only through
        // the output stream; so the output is always read, and handed on when asked for.
        if (withOutput) spb->insertTag(&st, isc_spb_verbose);
        svc.start(spb, st);
        spb->dispose();
        spb = nullptr;
        if (withOutput) svc.readLines(verbose ? out : ServiceOutput());
        else svc.drain();
    } catch (const FbException& e) {
        if (spb) spb->dispose();
        fb::raise(e);
    }
}

} // namespace

void backupDatabase(const ServiceLogin& login, const QString& dbPath, const QString& backupFile,
                    bool verbose, const ServiceOutput& out)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
        spb->insertString(&st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        spb->insertInt(&st, isc_spb_options, isc_spb_bkp_ignore_limbo);
    }, isc_action_svc_backup, verbose, out);
}

void restoreDatabase(const ServiceLogin& login, const QString& backupFile, const QString& dbPath,
                     bool verbose, const ServiceOutput& out)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
        spb->insertInt(&st, isc_spb_options, isc_spb_res_replace | isc_spb_res_use_all_space);
        spb->insertInt(&st, isc_spb_res_page_size, 8192);
        spb->insertInt(&st, isc_spb_res_buffers, 3000);
    }, isc_action_svc_restore, verbose, out);
}

int countUsers(const ServiceLogin& login, const QString& userName)
{
    Service svc(login);
    fb::Status st;
    IXpbBuilder* spb = nullptr;
    int count = 0;
    try {
        spb = startSpb(st, isc_action_svc_display_user);
        spb->insertString(&st, isc_spb_sec_username, userName.toUpper().toUtf8().constData());
        svc.start(spb, st);
        spb->dispose();
        spb = nullptr;
        const unsigned char req[] = {isc_info_svc_get_users};
        std::vector<unsigned char> buf(16384);
        svc.handle()->query(&st, 0, nullptr, sizeof req, req, unsigned(buf.size()), buf.data());
        const unsigned char* p = buf.data();
        const unsigned char* end = p + buf.size();
        if (*p == isc_info_svc_get_users) {
            p += 3;   // tag and total length
            while (p < end && *p != isc_info_end) {
                unsigned char tag = *p++;
                if (tag == isc_spb_sec_username) ++count;
                if (tag == isc_spb_sec_userid || tag == isc_spb_sec_groupid || tag == 13 /* admin */) {
                    p += 4;
                } else {
                    unsigned len = unsigned(p[0]) | (unsigned(p[1]) << 8);
                    p += 2 + len;
                }
            }
        }
    } catch (const FbException& e) {
        if (spb) spb->dispose();
        fb::raise(e);
    }
    return count;
}

void addUser(const ServiceLogin& login, const QString& userName, const QString& password,
             const QString& firstName, const QString& middleName, const QString& lastName)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_sec_username, userName.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_password, password.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_firstname, firstName.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_middlename, middleName.toUtf8().constData());
        spb->insertString(&st, isc_spb_sec_lastname, lastName.toUtf8().constData());
    }, isc_action_svc_add_user, false, {}, false);
}

void shutdownDatabase(const ServiceLogin& login, const QString& dbPath)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
        const unsigned char mode = isc_spb_prp_sm_full;   // a one-byte value
        spb->insertBytes(&st, isc_spb_prp_shutdown_mode, &mode, 1);
        spb->insertInt(&st, isc_spb_prp_force_shutdown, 0);
    }, isc_action_svc_properties, false, {}, false);
}

void onlineDatabase(const ServiceLogin& login, const QString& dbPath)
{
    runWithOutput(login, [&](IXpbBuilder* spb, fb::Status& st) {
        spb->insertString(&st, isc_spb_dbname, dbPath.toUtf8().constData());
        const unsigned char mode = isc_spb_prp_sm_normal;
        spb->insertBytes(&st, isc_spb_prp_online_mode, &mode, 1);
    }, isc_action_svc_properties, false, {}, false);
}

} // namespace db
