/*
 * Splits each request target by hand into a path and decoded name/value pairs, and stores it as a
 * hit that the test thread can look up by name. Handlers run on the server's threads, so the hit
 * list, the hold flag and the answered count share one mutex and one condition variable. A handler
 * records its hit and wakes waiters before it blocks on the hold, so a test can see a request that
 * has no answer yet. A test normally reads BaseUrl, triggers requests, calls WaitForHits and then
 * copies the list with Hits.
 */
#pragma once
// A loopback HTTP server that plays the analytics collection endpoint: it records every request's
// target (path and raw query, in the order sent) and headers, and can hold requests until released.
#include <httplib.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <condition_variable>
#include <mutex>
#include <thread>

class TAnalyticsSink {
public:
    struct THit {
        QString Path;
        QList<QPair<QString, QString>> Query; // decoded names and values, in order
        httplib::Headers Headers;
        QString Value(const QString &name) const {
            for (const auto &p : Query)
                if (p.first == name)
                    return p.second;
            return QStringLiteral("<ausente>");
        }
        QStringList Names() const {
            QStringList n;
            for (const auto &p : Query)
                n << p.first;
            return n;
        }
        std::string Header(const std::string &name) const {
            auto it = Headers.find(name);
            return it == Headers.end() ? std::string("<ausente>") : it->second;
        }
    };

    TAnalyticsSink() {
        m_server.Get("/g/collect", [this](const httplib::Request &req, httplib::Response &res) {
            THit hit;
            const QString target = QString::fromStdString(req.target);
            const int q = target.indexOf(QLatin1Char('?'));
            hit.Path = q < 0 ? target : target.left(q);
            if (q >= 0) {
                for (const QString &part : target.mid(q + 1).split(QLatin1Char('&'))) {
                    // Cuts at the first '=' only: "a=b=c" gives name "a" and value "b=c", and a
                    // part without '=' gets an empty value.
                    const int eq = part.indexOf(QLatin1Char('='));
                    const QString name = eq < 0 ? part : part.left(eq);
                    const QString value = eq < 0 ? QString() : part.mid(eq + 1);
                    // Decoding comes after the split, so an encoded %26 or %3D stays inside its
                    // value. A '+' stays a '+'.
                    hit.Query.append({QUrl::fromPercentEncoding(name.toUtf8()),
                                      QUrl::fromPercentEncoding(value.toUtf8())});
                }
            }
            hit.Headers = req.headers;
            std::unique_lock lock(m_lock);
            m_hits.append(hit);
            m_changed.notify_all();
            // The wait gives up the mutex while it blocks, so Hits and Answered still work during
            // a hold.
            m_changed.wait(lock, [this] { return !m_holding; });
            ++m_answered;
            res.status = 204;
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A failed bind leaves no positive port, and the loop is then skipped instead of spinning
        // forever.
        while (m_port > 0 && !m_server.is_running())
            std::this_thread::yield();
    }

    ~TAnalyticsSink() {
        // A handler still held would never return, and the join below would hang.
        Release();
        m_server.stop();
        m_thread.join();
    }

    QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // Requests wait in the handler until Release().
    void Hold() {
        std::lock_guard g(m_lock);
        m_holding = true;
    }
    void Release() {
        std::lock_guard g(m_lock);
        m_holding = false;
        m_changed.notify_all();
    }

    // Waits (bounded) until `n` requests have arrived.
    bool WaitForHits(int n) {
        // `n` counts all hits since construction, not new ones; false means the time ran out.
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_hits.size() >= n; });
    }
    QList<THit> Hits() const {
        std::lock_guard g(m_lock);
        return m_hits;
    }
    int Answered() const {
        std::lock_guard g(m_lock);
        return m_answered;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    QList<THit> m_hits;
    bool m_holding = false;
    int m_answered = 0;
};
