/*
 * Implements the analytics client: it gathers machine and installation details once, turns each
 * hit into a command for a worker thread, and builds the GET request when that command calls back.
 * A hit method checks the measurement ID, builds the hit through the factory and passes it to
 * Dispatch; PrepareParams and PrepareRequest serve the worker side. The changeable texts are
 * shared between threads under m_lock, the counters are atomic. Settings must be stored before the
 * first GetGoogleAnalytics, because the constructor copies the endpoint, INI file and online probe
 * only once, while login and version are refreshed on each call.
 */
#include "shell/analytics/GoogleAnalytics.h"

#include "foundation/utils/Rotinas.h"
#include "platform/IniFile.h"

#include <QGuiApplication>
#include <QNetworkInformation>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>
#include <thread>

namespace {
std::mutex g_configLock;
TAnalyticsConfig g_config;

std::mutex g_instanceLock;
// Weak, so that remembering the client for New does not keep it alive; g_accessor below is the
// owning reference.
std::weak_ptr<TGoogleAnalytics> g_instance;
IGoogleAnalyticsPtr g_accessor;

std::mutex g_waitLock;
std::function<void(std::chrono::milliseconds)> g_exitWait;

const QString kSecao = QStringLiteral("analytics");

QString ArchitectureName() {
    const QString a = QSysInfo::currentCpuArchitecture();
    if (a == QLatin1String("x86_64"))
        return QStringLiteral("arIntelX64");
    if (a == QLatin1String("i386"))
        return QStringLiteral("arIntelX86");
    if (a == QLatin1String("arm64"))
        return QStringLiteral("arARM64");
    // Must come after the exact "arm64" test, since that name also starts with "arm" and would
    // otherwise be reported as 32-bit.
    if (a.startsWith(QLatin1String("arm")))
        return QStringLiteral("arARM32");
    return a;
}

// The leading decimal number of the kernel version ("6.1.0-18" -> "6").
QString BuildNumber() {
    const QString v = QSysInfo::kernelVersion();
    QString digits;
    for (QChar c : v) {
        if (!c.isDigit())
            break;
        digits += c;
    }
    // The fallback "0" also keeps the parameter in the hit, because Set drops a name whose value
    // is empty.
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}
} // namespace

// Overwrites just these two fields, with empty text where a key is missing; the rest of the
// configuration keeps what it had.
void TAnalyticsConfig::LerServico(const QString &iniFile) {
    TIniFile ini(iniFile);
    MeasurementId =
        ini.ReadString(QStringLiteral("ZUVGO_ANALYTICS"), QStringLiteral("MeasurementID"), QString());
    EndpointBaseUrl =
        ini.ReadString(QStringLiteral("ZUVGO_ANALYTICS"), QStringLiteral("Endpoint"), QString());
}

void TAnalyticsSettings::Set(const TAnalyticsConfig &config) {
    std::lock_guard g(g_configLock);
    g_config = config;
}

TAnalyticsConfig TAnalyticsSettings::Get() {
    // Returns a copy made under the lock, so a caller's configuration does not change when Set
    // runs later.
    std::lock_guard g(g_configLock);
    return g_config;
}

// ---- creation

IGoogleAnalyticsPtr TGoogleAnalytics::New(const QString &googlePropertyID, const QString &userID) {
    // Held through the construction, so two simultaneous first calls cannot build two clients.
    // Once the last owner has let go, lock() yields null and the next call builds a new client
    // with a new client ID and session ID.
    std::lock_guard g(g_instanceLock);
    if (auto existing = g_instance.lock()) {
        existing->GooglePropertyID(googlePropertyID);
        existing->UserID(userID);
        return existing;
    }
    // make_shared needs a public constructor; the private Token type keeps outside code from
    // naming its first argument.
    auto created = std::make_shared<TGoogleAnalytics>(Token{}, googlePropertyID, userID);
    g_instance = created;
    return created;
}

TGoogleAnalytics::TGoogleAnalytics(Token, const QString &googlePropertyID, const QString &userID)
    : m_tid(googlePropertyID), m_uid(userID) {
    const TAnalyticsConfig config = TAnalyticsSettings::Get();

    // Client ID: ten random digits, a dot and the session's start second, for example
    // "3051827460.1700000000". The first digit is 1 to 7, so there is no leading zero; the other
    // nine are 0 to 8, because bounded excludes its limit.
    QString digits;
    auto *rng = QRandomGenerator::global();
    digits += QChar(u'1' + rng->bounded(7));
    for (int i = 0; i < 9; ++i)
        digits += QChar(u'0' + rng->bounded(9));
    m_sessionId = UnixSecondsLocal();
    m_cid = digits + QLatin1Char('.') + QString::number(m_sessionId);

    m_osName = QSysInfo::prettyProductName();
    m_osBuild = BuildNumber();
    m_arch = ArchitectureName();
    // A program without a GUI application object has no screen to ask, and primaryScreen can be
    // null too. Both cases report "0x0" and "0-bits".
    QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                          ? QGuiApplication::primaryScreen()
                          : nullptr;
    m_screen = screen ? QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height())
                      : QStringLiteral("0x0");
    m_depth = QString::number(screen ? screen->depth() : 0) + QStringLiteral("-bits");

    LerIni(config);

    // Trailing slashes go first so that the appended path is separated by exactly one.
    QString base = config.EndpointBaseUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Must be set before EnderecoAceito is called in the next statement, which reads it; otherwise
    // a permitted http endpoint would be refused.
    m_permiteHttp = config.PermiteHttp;
    // An endpoint that is not https is nowhere to send to.
    m_url = base.isEmpty() || !EnderecoAceito(base) ? QString() : base + QStringLiteral("/g/collect");

    m_appInfo = TGoogleAnalyticsFactory::New()->AppInfo();
    m_onlineProbe = config.OnlineProbe;

    // The platform's reachability, followed on the UI thread and read by the workers.
    m_reachability = std::make_shared<std::atomic<int>>(int(QNetworkInformation::Reachability::Unknown));
    if (!m_onlineProbe && QCoreApplication::instance()) {
        // If no backend can be loaded, the cell stays at Unknown, which Online treats as
        // connected.
        if (QNetworkInformation::instance() ||
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
            QNetworkInformation *info = QNetworkInformation::instance();
            // Stored once by hand because the signal reports only later changes.
            m_reachability->store(int(info->reachability()));
            // The lambda holds the shared cell instead of this: the connection belongs to the
            // network object and can outlive the client, and then still writes to a living atomic.
            auto cell = m_reachability;
            QObject::connect(info, &QNetworkInformation::reachabilityChanged, info,
                             [cell](QNetworkInformation::Reachability r) { cell->store(int(r)); });
        }
    }
}

void TGoogleAnalytics::LerIni(const TAnalyticsConfig &config) {
    // Without an INI file the city, state and country stay empty and each new client counts as a
    // first opening.
    if (config.IniFile.isEmpty()) {
        m_firstOpen = true;
        return;
    }
    TIniFile ini(config.IniFile);
    // Writes the default only when the key is absent, then reads it back, so a stored city wins
    // over a different one in the configuration. A failing INI access gives empty text instead of
    // aborting the constructor.
    auto lerOuGravar = [&](const QString &chave, const QString &padrao) -> QString {
        try {
            if (!ini.ValueExists(kSecao, chave))
                ini.WriteString(kSecao, chave, padrao);
            return ini.ReadString(kSecao, chave, padrao);
        } catch (...) {
            return QString();
        }
    };
    m_cidade = lerOuGravar(QStringLiteral("cidade"), config.CidadeCliente);
    m_estado = lerOuGravar(QStringLiteral("estado"), config.EstadoCliente);
    m_pais = lerOuGravar(QStringLiteral("pais"), QStringLiteral("Brasil"));
    try {
        // An absent key means first run: the flag is true for this run and "N" is stored for the
        // next. If the access throws, the run still counts as the first.
        if (ini.ValueExists(kSecao, QStringLiteral("first_open"))) {
            m_firstOpen = ini.ReadString(kSecao, QStringLiteral("first_open"), QStringLiteral("S")) ==
                          QLatin1String("S");
        } else {
            m_firstOpen = true;
            ini.WriteString(kSecao, QStringLiteral("first_open"), QStringLiteral("N"));
        }
    } catch (...) {
        m_firstOpen = true;
    }
}

TGoogleAnalytics::~TGoogleAnalytics() {
    std::function<void(std::chrono::milliseconds)> wait;
    {
        std::lock_guard g(g_waitLock);
        // Copied under the lock and called outside it, so the wait does not block SetExitWait and
        // may even call it.
        wait = g_exitWait;
    }
    // Requests still running after this pause end with the process; none is joined.
    if (wait)
        wait(kEsperaSaida);
    else
        std::this_thread::sleep_for(kEsperaSaida);
}

void TGoogleAnalytics::SetExitWait(std::function<void(std::chrono::milliseconds)> wait) {
    std::lock_guard g(g_waitLock);
    g_exitWait = std::move(wait);
}

qint64 TGoogleAnalytics::UnixSecondsLocal() {
    // The local date and time are relabelled as UTC, not converted. At 12:00 in UTC-3 the result
    // stands for 12:00 UTC, 10800 less than the true epoch second.
    const QDateTime now = QDateTime::currentDateTime();
    return QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch();
}

// ---- properties

ZUV_GA_LOCKED_TEXT(TGoogleAnalytics, IGoogleAnalyticsPtr, GooglePropertyID, m_tid)
ZUV_GA_LOCKED_TEXT(TGoogleAnalytics, IGoogleAnalyticsPtr, ClienteID, m_cid)
ZUV_GA_LOCKED_TEXT(TGoogleAnalytics, IGoogleAnalyticsPtr, UserID, m_uid)
ZUV_GA_LOCKED_TEXT(TGoogleAnalytics, IGoogleAnalyticsPtr, URL, m_url)

QString TGoogleAnalytics::SystemPlatform() const {
    // Read without m_lock because the text is written only during construction; the same goes for
    // the getters below.
    return m_osName;
}
QString TGoogleAnalytics::ScreenResolution() const {
    return m_screen;
}
QString TGoogleAnalytics::Cidade() const {
    return m_cidade;
}
QString TGoogleAnalytics::Estado() const {
    return m_estado;
}
QString TGoogleAnalytics::Pais() const {
    return m_pais;
}

// ---- hits

void TGoogleAnalytics::CheckPropertyID() const {
    // Throws on the caller's thread, before a command exists. An ID made only of blanks counts as
    // missing, so callers of the hit methods must expect EZuvError.
    if (GooglePropertyID().trimmed().isEmpty())
        throw EZuvError(QStringLiteral("Google Property ID \"TID\" não informado!"));
}

void TGoogleAnalytics::Dispatch(const ICommandPtr &command) {
    TGoogleAnalyticsInvoker::New()->Add(command)->Execute();
    // Remembers the second of the latest hit; PrepareParams compares the current second with it to
    // choose "_ss".
    m_lastHit.store(UnixSecondsLocal());
}

IGoogleAnalyticsPtr TGoogleAnalytics::PageView(const QString &page, const QString &title) {
    CheckPropertyID();
    // shared_from_this needs an object already owned by a shared_ptr, which New guarantees.
    Dispatch(TGoogleAnalyticsFactory::New()->PageView(shared_from_this())->Page(page)->Title(title)->Send());
    return shared_from_this();
}

IGoogleAnalyticsPtr TGoogleAnalytics::FormOpen(const QString &formName) {
    CheckPropertyID();
    // A form is reported as a page view, with the application name in place of the host, the form
    // name as the page and no title.
    Dispatch(TGoogleAnalyticsFactory::New()
                 ->PageView(shared_from_this())
                 ->DocumentHostName(m_appInfo->AppName())
                 ->Page(formName)
                 ->Title(QString())
                 ->Send());
    return shared_from_this();
}

IGoogleAnalyticsPtr TGoogleAnalytics::FirstVisit(const QString &page, const QString &title) {
    CheckPropertyID();
    Dispatch(
        TGoogleAnalyticsFactory::New()->FirstVisit(shared_from_this())->Page(page)->Title(title)->Send());
    return shared_from_this();
}

IGoogleAnalyticsPtr TGoogleAnalytics::ScreenView(const QString &screenName) {
    CheckPropertyID();
    Dispatch(TGoogleAnalyticsFactory::New()->ScreeView(shared_from_this())->ScreenName(screenName)->Send());
    return shared_from_this();
}

IGoogleAnalyticsPtr TGoogleAnalytics::Event(const QString &action, const TNameValueList &params) {
    CheckPropertyID();
    Dispatch(TGoogleAnalyticsFactory::New()
                 ->Event(shared_from_this())
                 ->Action(action)
                 ->EventParams(params)
                 ->Send());
    return shared_from_this();
}

IGoogleAnalyticsPtr TGoogleAnalytics::Exception(const QString &description, bool isFatal) {
    CheckPropertyID();
    Dispatch(TGoogleAnalyticsFactory::New()
                 ->Exception(shared_from_this())
                 ->Description(description)
                 ->isFatal(isFatal)
                 ->Send());
    return shared_from_this();
}

IGoogleAnalyticsPtr TGoogleAnalytics::StartSession(const QString &page, const QString &title) {
    TNameValueList pairs;
    {
        // The block ends the hold on m_lock before Event is called, since the property check on
        // that path goes through a locked getter and the mutex is not recursive.
        std::lock_guard g(m_lock);
        pairs.Add(QStringLiteral("user_city"), m_cidade);
        pairs.Add(QStringLiteral("user_region"), m_estado);
        pairs.Add(QStringLiteral("user_country"), m_pais);
        pairs.Add(QStringLiteral("app_version"), m_appInfo->AppVersion());
        pairs.Add(QStringLiteral("user_login"), m_uid);
    }
    Event(QStringLiteral("session_start"), pairs);
    // Cleared only after FirstVisit returns, so an exception there leaves the first visit to be
    // reported by the next StartSession. Later sessions of the same client skip it.
    if (m_firstOpen) {
        FirstVisit(page, title);
        m_firstOpen = false;
    }
    return shared_from_this();
}

IGoogleAnalyticsPtr TGoogleAnalytics::EndSession() {
    // Sends nothing. With the stored second at zero, the next prepared hit gets "_ss" = 1, unless
    // another hit is dispatched before it is prepared.
    m_lastHit.store(0);
    return shared_from_this();
}

// ---- request

void TGoogleAnalytics::PrepareParams(TNameValueList &params) {
    // Atomic, so hits prepared at the same time get different numbers, starting at 1. A number is
    // used up even if PrepareRequest refuses the hit.
    const qint64 seg = ++m_hits;
    std::lock_guard g(m_lock);
    params.Set(QStringLiteral("v"), QStringLiteral("2"));
    params.Set(QStringLiteral("tid"), m_tid);
    params.Set(QStringLiteral("cid"), m_cid);
    if (!m_uid.isEmpty())
        params.Set(QStringLiteral("uid"), m_uid);
    params.Set(QStringLiteral("ul"), QStringLiteral("pt-br"));
    params.Set(QStringLiteral("sr"), m_screen);
    params.Set(QStringLiteral("uap"), m_osName);
    params.Set(QStringLiteral("uapv"), m_osBuild);
    params.Set(QStringLiteral("uapa"), m_arch);
    m_appInfo->PrepareParams(params);
    params.Set(QStringLiteral("ds"), QStringLiteral("app"));
    // The commas stay even when parts are empty: "Recife,PE,Brasil" in full, ",,Brasil" with only
    // the country known.
    params.Set(QStringLiteral("geoid"), m_cidade + QLatin1Char(',') + m_estado + QLatin1Char(',') + m_pais);
    params.Set(QStringLiteral("de"), QStringLiteral("UTF-8"));
    params.Set(QStringLiteral("sd"), m_depth);
    params.Set(QStringLiteral("gtm"), QStringLiteral("2oeb90"));
    params.Set(QStringLiteral("uaw"), QStringLiteral("0"));
    params.Set(QStringLiteral("_s"), QStringLiteral("1"));
    params.Set(QStringLiteral("sid"), QString::number(m_sessionId));
    params.Set(QStringLiteral("sct"), QStringLiteral("1"));
    params.Set(QStringLiteral("seg"), QString::number(seg));
    params.Set(QStringLiteral("_ee"), QStringLiteral("1"));
    // If the last hit was stored at second 1000, preparing at 1000 gives "0" and at 1001 gives
    // "1".
    params.Set(QStringLiteral("_ss"),
               UnixSecondsLocal() > m_lastHit.load() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TGoogleAnalytics::Online() const {
    // A configured probe replaces the platform's answer entirely. It runs on the thread that
    // prepares the request, so it must tolerate calls from several workers; if it throws, the
    // machine counts as offline.
    if (m_onlineProbe) {
        try {
            return m_onlineProbe();
        } catch (...) {
            return false;
        }
    }
    // Without a network backend the platform cannot tell; the request itself then decides.
    const auto r = QNetworkInformation::Reachability(m_reachability->load());
    // Reaching only the local network or site is not enough and drops the hit.
    return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
}

QString TGoogleAnalytics::EncodeQueryValue(const QString &value) {
    static const QByteArray special = QByteArrayLiteral("*<>#%\"{}|\\^[]`&=+");
    QString out;
    const QByteArray utf8 = value.toUtf8();
    for (char ch : utf8) {
        // char may be signed; without the cast the byte C3 would be negative and format as the
        // wrong hex number.
        const auto b = static_cast<unsigned char>(ch);
        // "São Paulo" becomes "S%C3%A3o%20Paulo". The percent sign is encoded as well, so text
        // that is already encoded gets encoded again: "%20" turns into "%2520".
        if (b < 33 || b > 126 || special.contains(ch))
            out += QStringLiteral("%%1").arg(int(b), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QLatin1Char(ch);
    }
    return out;
}

std::optional<TGaRequest> TGoogleAnalytics::PrepareRequest(TNameValueList &params,
                                                           const TNameValueList *body) {
    // Asked before m_lock is taken, so a slow probe does not hold up other threads.
    if (!Online())
        return std::nullopt;
    QString uid, url, tid;
    {
        // One snapshot under the lock: the checks and the address below use the same values even
        // if a setter runs meanwhile.
        std::lock_guard g(m_lock);
        uid = m_uid.trimmed();
        url = m_url;
        tid = m_tid.trimmed();
    }
    // Hits without a login are dropped, as are those of the login "MASTER"; the comparison is
    // case-sensitive after trimming.
    if (uid == QLatin1String("MASTER") || uid.isEmpty())
        return std::nullopt;
    // Without the installation's measurement ID or endpoint there is nowhere to send to; the ID and
    // the login travel in the request, so it goes over https only (an address set later included).
    if (url.isEmpty() || tid.isEmpty() || !EnderecoAceito(url))
        return std::nullopt;

    TGaRequest request;
    const QString appName = m_appInfo->AppName();
    const QString appVersion = m_appInfo->AppVersion();
    request.Headers = {
        {QStringLiteral("authority"), QUrl(url).host()},
        {QStringLiteral("accept"), QStringLiteral("*/*")},
        {QStringLiteral("accept-language"), QStringLiteral("pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7")},
        {QStringLiteral("content-length"), QStringLiteral("0")},
        {QStringLiteral("sec-ch-ua"), QStringLiteral("\"%1\";v=\"%2\"").arg(appName, appVersion)},
        {QStringLiteral("sec-ch-ua-mobile"), QStringLiteral("?0")},
        {QStringLiteral("sec-ch-ua-platform"), QStringLiteral("\"Windows\"")},
        {QStringLiteral("sec-fetch-mode"), QStringLiteral("no-cors")},
        {QStringLiteral("sec-fetch-site"), QStringLiteral("cross-site")},
    };
    // The body travels in the query, not as content: "user_city" becomes "ep.user_city". Set drops
    // entries with empty values, and repeating the call with the same list replaces the entries
    // instead of doubling them.
    if (body) {
        try {
            for (const auto &p : body->Items())
                params.Set(QStringLiteral("ep.") + p.first, p.second);
        } catch (...) {
            // What was copied still goes out.
        }
    }
    QStringList parts;
    // Names and values are encoded separately, before joining, so that only the separators added
    // here appear as "=" and "&".
    for (const auto &p : params.Items())
        parts << EncodeQueryValue(p.first) + QLatin1Char('=') + EncodeQueryValue(p.second);
    request.Url = parts.isEmpty() ? url : url + QLatin1Char('?') + parts.join(QLatin1Char('&'));
    request.PermiteHttp = m_permiteHttp;
    return request;
}

bool TGoogleAnalytics::EnderecoAceito(const QString &url) const {
    // Strict parsing rejects a malformed address instead of repairing it.
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    const QString esquema = u.scheme().toLower();
    return esquema == QLatin1String("https") || (m_permiteHttp && esquema == QLatin1String("http"));
}

void TGoogleAnalytics::SendRequest(TNameValueList &params, const TNameValueList *body) {
    // A refused hit ends here silently, with no error to the caller.
    if (auto request = PrepareRequest(params, body))
        TGaTransport::Get(*request);
}

// ---- program-wide accessor

IGoogleAnalyticsPtr GetGoogleAnalytics() {
    const TAnalyticsConfig config = TAnalyticsSettings::Get();
    // The measurement ID is used only at creation; changing the setting later does not reach an
    // existing client through this function.
    if (!g_accessor)
        g_accessor = TGoogleAnalytics::New(config.MeasurementId, QString());
    IGoogleAnalyticsPtr client = g_accessor;
    client->AppInfo()
        ->AppName(QStringLiteral("ZUVGO"))
        ->AppVersion(config.VersaoAplicacao.isEmpty() ? VersaoExecutavel(QString()) : config.VersaoAplicacao);
    try {
        // Asked again on each call, so a change of user is picked up. If the callback throws, the
        // login becomes empty and PrepareRequest holds hits back.
        client->UserID(config.LoginUsuario ? config.LoginUsuario() : QString());
    } catch (...) {
        client->UserID(QString());
    }
    return client;
}

void LiberarGoogleAnalytics() {
    // Moved out first, so the global is already empty when the destructor pauses. If a running
    // command still holds the client, the pause happens where that last reference is dropped.
    IGoogleAnalyticsPtr last = std::move(g_accessor);
    g_accessor.reset();
    last.reset();
}
