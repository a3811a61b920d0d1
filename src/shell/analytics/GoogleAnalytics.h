#pragma once
// The usage analytics client: one object for the run, reached through GetGoogleAnalytics. Every hit
// is one HTTP GET in the public measurement-protocol form, sent from a worker thread of its own.
#include "shell/analytics/GACommands.h"
#include "shell/analytics/GAInterfaces.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

// Installation settings of the analytics. The measurement ID and the endpoint belong to an outside
// party: they have no built-in values, and with either missing nothing is sent.
struct TAnalyticsConfig {
    QString MeasurementId;   // "tid"
    QString EndpointBaseUrl; // scheme and host (and port) of the collection endpoint
    QString IniFile;         // the suite's INI file that keeps the section "analytics"; empty: none
    QString CidadeCliente;   // the client record's city and state, written to the INI on first run
    QString EstadoCliente;
    QString VersaoAplicacao;               // empty: the program's version
    std::function<QString()> LoginUsuario; // the login stored by the login handoff
    // Decides whether the machine is online; when empty the platform's network information is asked.
    std::function<bool()> OnlineProbe;
    // A plain http endpoint is taken too: for loopback stand-ins of the endpoint only, never read from
    // the settings (the collection endpoint is https).
    bool PermiteHttp = false;

    // Reads the measurement ID and the endpoint from section "ZUVGO_ANALYTICS" (keys "MeasurementID",
    // "Endpoint") of an INI file; missing keys stay empty.
    void LerServico(const QString &iniFile);
};

class TAnalyticsSettings {
public:
    static void Set(const TAnalyticsConfig &config);
    static TAnalyticsConfig Get();
};

class TGoogleAnalytics : public IGoogleAnalytics, public std::enable_shared_from_this<TGoogleAnalytics> {
    struct Token {};

public:
    // The only way to obtain the client: a second call updates the one that exists.
    static IGoogleAnalyticsPtr New(const QString &googlePropertyID, const QString &userID);
    TGoogleAnalytics(Token, const QString &googlePropertyID, const QString &userID);
    // Waits the exit pause (500 ms) and joins no request.
    ~TGoogleAnalytics() override;

    static constexpr std::chrono::milliseconds kEsperaSaida{500};
    // Replaces the pause of the destructor (tests record it); empty restores the real sleep.
    static void SetExitWait(std::function<void(std::chrono::milliseconds)> wait);

    QString GooglePropertyID() const override;
    IGoogleAnalyticsPtr GooglePropertyID(const QString &value) override;
    QString ClienteID() const override;
    IGoogleAnalyticsPtr ClienteID(const QString &value) override;
    QString UserID() const override;
    IGoogleAnalyticsPtr UserID(const QString &value) override;
    QString SystemPlatform() const override;
    QString ScreenResolution() const override;
    QString URL() const override;
    IGoogleAnalyticsPtr URL(const QString &value) override;
    IGoogleAppInfoPtr AppInfo() override { return m_appInfo; }

    IGoogleAnalyticsPtr Event(const QString &action, const TNameValueList &params) override;
    IGoogleAnalyticsPtr Exception(const QString &description, bool isFatal) override;
    IGoogleAnalyticsPtr ScreenView(const QString &screenName) override;
    IGoogleAnalyticsPtr PageView(const QString &page, const QString &title) override;
    IGoogleAnalyticsPtr FirstVisit(const QString &page, const QString &title) override;
    IGoogleAnalyticsPtr FormOpen(const QString &formName) override;
    IGoogleAnalyticsPtr StartSession(const QString &page, const QString &title) override;
    IGoogleAnalyticsPtr EndSession() override;

    void PrepareParams(TNameValueList &params) override;
    void SendRequest(TNameValueList &params, const TNameValueList *body) override;
    std::optional<TGaRequest> PrepareRequest(TNameValueList &params, const TNameValueList *body) override;

    // Percent-encoding of one query value: controls, blanks, non-ASCII (as UTF-8 bytes) and
    // * < > # % " { } | \ ^ [ ] ` & = + become "%XX".
    static QString EncodeQueryValue(const QString &value);
    // Seconds since 1970 of the local clock read as if it were UTC.
    static qint64 UnixSecondsLocal();

    QString Cidade() const;
    QString Estado() const;
    QString Pais() const;
    bool FirstOpen() const { return m_firstOpen; }
    qint64 SessionID() const { return m_sessionId; }

private:
    void CheckPropertyID() const;
    void Dispatch(const ICommandPtr &command);
    bool Online() const;
    void LerIni(const TAnalyticsConfig &config);

    mutable std::mutex m_lock; // the texts below are read by the workers
    QString m_tid, m_cid, m_uid, m_url;
    bool m_permiteHttp = false;
    // The endpoint's scheme is https (http as well where the settings allow plain http) and it names
    // a host.
    bool EnderecoAceito(const QString &url) const;
    QString m_osName, m_osBuild, m_arch, m_screen, m_depth;
    QString m_cidade, m_estado, m_pais;
    qint64 m_sessionId = 0;
    std::atomic<qint64> m_hits{0};
    std::atomic<qint64> m_lastHit{0};
    bool m_firstOpen = true;
    IGoogleAppInfoPtr m_appInfo;
    std::function<bool()> m_onlineProbe;
    std::shared_ptr<std::atomic<int>> m_reachability;
};

// The program's client: created on the first call with the measurement-ID setting; every call sets
// the application name "ZUVGO", the program's version and the connected user's login.
IGoogleAnalyticsPtr GetGoogleAnalytics();
// Releases the program's reference at the end of the run (the client then waits its exit pause).
void LiberarGoogleAnalytics();
