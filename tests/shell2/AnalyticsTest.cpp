// The analytics client against a loopback collection endpoint.
#include "AnalyticsSink.h"

#include "platform/IniFile.h"
#include "shell/analytics/GoogleAnalytics.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

namespace {

// Gives each test its own sink, temporary folder and settings. The client and its settings are
// reached through static calls, so TearDown has to put back what SetUp installed.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(m_dir.isValid());
        // The exit pause is recorded, not slept, except where a test asks for it.
        TGoogleAnalytics::SetExitWait([this](std::chrono::milliseconds ms) { m_waits.push_back(ms); });
        m_config.MeasurementId = QStringLiteral("G-TESTE123");
        m_config.EndpointBaseUrl = m_sink.BaseUrl();
        m_config.PermiteHttp = true; // the loopback sink speaks plain http
        m_config.IniFile = QDir(m_dir.path()).filePath(QStringLiteral("Quva.ini"));
        m_config.CidadeCliente = QStringLiteral("Goiânia");
        m_config.EstadoCliente = QStringLiteral("GO");
        m_config.OnlineProbe = [] { return true; };
        TAnalyticsSettings::Set(m_config);
    }

    void TearDown() override {
        // A test that stopped early may have left the sink holding requests; without this release
        // the wait below would run to its full 20 seconds.
        m_sink.Release();
        EXPECT_TRUE(TGoogleAnalyticsInvoker::AguardarTodos(std::chrono::seconds(20)));
        // The installed callback writes to m_waits through `this`, so it must be replaced before
        // the fixture is destroyed.
        TGoogleAnalytics::SetExitWait({});
        TAnalyticsSettings::Set(TAnalyticsConfig{});
    }

    IGoogleAnalyticsPtr NewClient(const QString &user) {
        // Publishes the settings again, so a test can change m_config first and have the next
        // client made from the changed values.
        TAnalyticsSettings::Set(m_config);
        auto c = TGoogleAnalytics::New(m_config.MeasurementId, user);
        c->AppInfo()->AppName(QStringLiteral("ZUVGO"))->AppVersion(QStringLiteral("1.2.3.4"));
        return c;
    }

    // Every hit thread has finished: what was to be sent has arrived.
    void Drain() { ASSERT_TRUE(TGoogleAnalyticsInvoker::AguardarTodos(std::chrono::seconds(20))); }

    QTemporaryDir m_dir;
    TAnalyticsSink m_sink;
    TAnalyticsConfig m_config;
    // Pauses requested when a client ends, in order; its size tells how many were asked for.
    std::vector<std::chrono::milliseconds> m_waits;
};

TEST_F(AnalyticsTest, FirstPageViewCarriesTheCommonParametersInOrder) {
    auto client = NewClient(QStringLiteral("ana"));
    client->PageView(QStringLiteral("TFrmEmpenho"), QStringLiteral("TFrmEmpenho"));
    ASSERT_TRUE(m_sink.WaitForHits(1));
    const auto hit = m_sink.Hits().at(0);

    EXPECT_EQ(hit.Path, QStringLiteral("/g/collect"));
    const QStringList expected = {"v",   "tid", "cid",   "uid", "ul", "sr",  "uap", "uapv", "uapa",
                                  "an",  "ds",  "geoid", "de",  "sd", "gtm", "uaw", "_s",   "sid",
                                  "sct", "seg", "_ee",   "_ss", "en", "dl",  "dt"};
    // Comparing whole lists checks the order and also rejects a missing, extra or repeated
    // parameter.
    EXPECT_EQ(hit.Names(), expected);
    EXPECT_EQ(hit.Value("v"), "2");
    EXPECT_EQ(hit.Value("tid"), "G-TESTE123");
    EXPECT_EQ(hit.Value("uid"), "ana");
    EXPECT_EQ(hit.Value("ul"), "pt-br");
    // Name and version, set separately in NewClient, are joined with one space.
    EXPECT_EQ(hit.Value("an"), "ZUVGO 1.2.3.4");
    EXPECT_EQ(hit.Value("ds"), "app");
    // The fixture supplies only the city and the state; the country is filled in by the client.
    EXPECT_EQ(hit.Value("geoid"), QStringLiteral("Goiânia,GO,Brasil"));
    EXPECT_EQ(hit.Value("de"), "UTF-8");
    EXPECT_TRUE(hit.Value("sd").endsWith("-bits"));
    EXPECT_EQ(hit.Value("gtm"), "2oeb90");
    EXPECT_EQ(hit.Value("uaw"), "0");
    EXPECT_EQ(hit.Value("_s"), "1");
    EXPECT_EQ(hit.Value("sct"), "1");
    EXPECT_EQ(hit.Value("seg"), "1");
    EXPECT_EQ(hit.Value("_ee"), "1");
    EXPECT_EQ(hit.Value("en"), "page_view");
    EXPECT_EQ(hit.Value("dl"), "TFrmEmpenho");
    EXPECT_EQ(hit.Value("dt"), "TFrmEmpenho");
    // Client ID: ten digits (first 1-7, others 0-8), ".", the session's seconds.
    const QString cid = hit.Value("cid");
    // For example, "1234567801.1700000000" matches, while a 9 among the first ten digits or a
    // leading 0 does not.
    EXPECT_TRUE(QRegularExpression("^[1-7][0-8]{9}\\.[0-9]+$").match(cid).hasMatch()) << cid.toStdString();
    // section('.', 1) takes what follows the first dot, so the tail of the client ID must equal
    // the session ID.
    EXPECT_EQ(cid.section('.', 1), hit.Value("sid"));
    EXPECT_TRUE(hit.Value("sr").contains('x'));

    // Only the host is expected, although the endpoint address also has a port.
    EXPECT_EQ(hit.Header("authority"), "127.0.0.1");
    EXPECT_EQ(hit.Header("accept"), "*/*");
    EXPECT_EQ(hit.Header("accept-language"), "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7");
    EXPECT_EQ(hit.Header("sec-ch-ua"), "\"ZUVGO\";v=\"1.2.3.4\"");
    EXPECT_EQ(hit.Header("sec-ch-ua-mobile"), "?0");
    EXPECT_EQ(hit.Header("sec-ch-ua-platform"), "\"Windows\"");
    EXPECT_EQ(hit.Header("sec-fetch-mode"), "no-cors");
    EXPECT_EQ(hit.Header("sec-fetch-site"), "cross-site");

    // The next request counts on; an empty title leaves "dt" out.
    client->PageView(QStringLiteral("TFrmLiquidacao"), QString());
    ASSERT_TRUE(m_sink.WaitForHits(2));
    const auto second = m_sink.Hits().at(1);
    // "seg" was 1 on the first request and rises with the second one from the same client.
    EXPECT_EQ(second.Value("seg"), "2");
    EXPECT_EQ(second.Value("dl"), "TFrmLiquidacao");
    EXPECT_FALSE(second.Names().contains("dt"));
}

// The match on "MASTER" ignores surrounding blanks but not case: "  MASTER " sends nothing, while
// "master" is an ordinary user. Empty and all-blank names send nothing either.
TEST_F(AnalyticsTest, UserIdDecidesWhetherAnythingIsSent) {
    struct Caso {
        const char *user;
        bool sent;
    } casos[] = {{"MASTER", false}, {"  MASTER ", false}, {"", false}, {"   ", false}, {"master", true}};
    // The sink lives through the whole table, so the expected count accumulates: it stays 0 for
    // the first four rows and becomes 1 at the last.
    int expectedHits = 0;
    for (const auto &c : casos) {
        auto client = NewClient(QString::fromUtf8(c.user));
        client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
        // Waiting for a hit could not prove that none was sent; waiting for the hit threads to end
        // makes the count below final.
        Drain();
        if (c.sent)
            ++expectedHits;
        EXPECT_EQ(m_sink.Hits().size(), expectedHits) << "user '" << c.user << "'";
    }
    // A blank user ID leaves "uid" out of the request it would make: the user "master" carries it.
    EXPECT_EQ(m_sink.Hits().last().Value("uid"), "master");
}

TEST_F(AnalyticsTest, ValuesWithAmpersandAndEqualsArriveAsOneParameter) {
    auto client = NewClient(QStringLiteral("ana"));
    client->PageView(QStringLiteral("TFrmX"), QStringLiteral("Notas & Empenhos=1 #2 100%"));
    ASSERT_TRUE(m_sink.WaitForHits(1));
    const auto hit = m_sink.Hits().at(0);
    // The same 25 names as in a full page view. A raw '&' in the title would split it and add a
    // 26th name.
    EXPECT_EQ(hit.Names().size(), 25);
    EXPECT_EQ(hit.Names().last(), "dt");
    EXPECT_EQ(hit.Value("dt"), QStringLiteral("Notas & Empenhos=1 #2 100%"));
    // '&', '=' and the space are escaped, the comma stays as it is, and "é" becomes its two UTF-8
    // bytes, %C3%A9. The space must be %20, because the sink would not turn a '+' back into one.
    EXPECT_EQ(TGoogleAnalytics::EncodeQueryValue(QStringLiteral("a&b=c d,é")),
              QStringLiteral("a%26b%3Dc%20d,%C3%A9"));
}

TEST_F(AnalyticsTest, OfflineMissingSettingsAndBlankIdSendNothing) {
    // The endpoint is still valid here, so the probe alone must stop the request. The inner block
    // ends this client before the next case changes the settings.
    m_config.OnlineProbe = [] { return false; };
    {
        auto client = NewClient(QStringLiteral("ana"));
        client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
        Drain();
    }
    // Back online, so that the empty endpoint is the only reason left for sending nothing.
    m_config.OnlineProbe = [] { return true; };
    m_config.EndpointBaseUrl.clear();
    {
        auto client = NewClient(QStringLiteral("ana"));
        EXPECT_TRUE(client->URL().isEmpty());
        client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
        Drain();
    }
    EXPECT_TRUE(m_sink.Hits().isEmpty());

    m_config.EndpointBaseUrl = m_sink.BaseUrl();
    auto client = NewClient(QStringLiteral("ana"));
    // An ID made only of blanks counts as missing. Unlike the two cases above, which stay silent,
    // this one raises an error to the caller.
    client->GooglePropertyID(QStringLiteral("  "));
    try {
        client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
        // FAIL() records the failure and returns from the test; it throws nothing, so the catch
        // below cannot swallow it.
        FAIL() << "sem ID de medição o hit deve ser recusado";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Google Property ID \"TID\" não informado!"));
    }
    // The refusal comes before a hit thread is left running, so there is nothing to drain.
    EXPECT_EQ(TGoogleAnalyticsInvoker::EmExecucao(), 0);
    EXPECT_TRUE(m_sink.Hits().isEmpty());
}

// The measurement ID and the user's login go out in the request: only to an https endpoint. An http
// endpoint in the settings (or set later as the URL), or one of another scheme, gets nothing.
TEST_F(AnalyticsTest, OnlyAnHttpsEndpointIsSentTo) {
    // The fixture allows plain http for the sink; with that off, the sink's own address has to be
    // refused.
    m_config.PermiteHttp = false;
    const QString portaDoSink = QUrl(m_sink.BaseUrl()).authority();
    for (const QString &endpoint :
         {m_sink.BaseUrl(), QStringLiteral("HTTP://") + portaDoSink, QStringLiteral("ftp://") + portaDoSink,
          QStringLiteral("file:///tmp"), portaDoSink}) {
        SCOPED_TRACE(endpoint.toStdString());
        m_config.EndpointBaseUrl = endpoint;
        auto client = NewClient(QStringLiteral("ana"));
        // A refused endpoint already shows as an empty URL before a page view is tried.
        EXPECT_TRUE(client->URL().isEmpty()) << client->URL().toStdString();
        client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
        Drain();
    }
    // An https endpoint makes the request's address.
    m_config.EndpointBaseUrl = QStringLiteral("https://coleta.exemplo.com.br/");
    auto client = NewClient(QStringLiteral("ana"));
    // The trailing slash of the base address is not doubled when the path is appended.
    EXPECT_EQ(client->URL(), QStringLiteral("https://coleta.exemplo.com.br/g/collect"));
    // The address set afterwards is held to the same rule.
    client->URL(m_sink.BaseUrl() + QStringLiteral("/g/collect"));
    client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
    Drain();
    // One check covers the five refused endpoints and the address set later, since the sink keeps
    // its hits for the whole test.
    EXPECT_TRUE(m_sink.Hits().isEmpty());
}

// Hits are sent on threads of their own, so each call is drained before the next one. That makes
// the arrival order equal the call order and lets the checks below use fixed indexes.
TEST_F(AnalyticsTest, OtherHitKindsCarryTheirOwnParameters) {
    auto client = NewClient(QStringLiteral("ana"));
    {
        TNameValueList params;
        params.Add(QStringLiteral("tela"), QStringLiteral("Config"));
        // A parameter with an empty value is left out of the request, as the check on "ep.vazio"
        // shows; the others get the "ep." prefix.
        params.Add(QStringLiteral("vazio"), QString());
        client->Event(QStringLiteral("abrir"), params);
    } // the caller's list is gone before the worker sends
    Drain();
    client->Exception(QStringLiteral("falhou"), true);
    Drain();
    client->Exception(QStringLiteral("leve"), false);
    Drain();
    client->ScreenView(QStringLiteral("Principal"));
    Drain();
    client->FormOpen(QStringLiteral("TFrmConfig"));
    Drain();
    const auto hits = m_sink.Hits();
    ASSERT_EQ(hits.size(), 5);
    EXPECT_EQ(hits[0].Value("en"), "abrir");
    EXPECT_EQ(hits[0].Value("ep.tela"), "Config");
    EXPECT_FALSE(hits[0].Names().contains("ep.vazio"));
    EXPECT_EQ(hits[1].Value("en"), "error");
    EXPECT_EQ(hits[1].Value("ep.description"), "falhou");
    // The flag travels as a number in which true is -1, not 1, and false is 0.
    EXPECT_EQ(hits[1].Value("ep.fatal"), "-1");
    EXPECT_EQ(hits[2].Value("ep.fatal"), "0");
    EXPECT_EQ(hits[3].Value("en"), "screen_view");
    // Here the name goes alone, unlike "an", which also carries the version.
    EXPECT_EQ(hits[3].Value("ep.app_name"), "ZUVGO");
    EXPECT_EQ(hits[3].Value("ep.screen_name"), "Principal");
    EXPECT_EQ(hits[4].Value("en"), "page_view");
    EXPECT_EQ(hits[4].Value("dl"), "TFrmConfig");
    // Opening a form is sent as a page view with a location but no title.
    EXPECT_FALSE(hits[4].Names().contains("dt"));
}

TEST_F(AnalyticsTest, IniSectionIsWrittenOnFirstRunOnly) {
    {
        auto client = NewClient(QStringLiteral("ana"));
        // The first-open flag and the place are read from the concrete class, so the interface
        // pointer is cast and checked before use.
        auto *ga = dynamic_cast<TGoogleAnalytics *>(client.get());
        ASSERT_NE(ga, nullptr);
        EXPECT_TRUE(ga->FirstOpen());
        client->StartSession(QStringLiteral("TFrmPrincipal"), QStringLiteral("Principal"));
        Drain();
        // Starting the session clears the flag in memory; the "N" read below shows that it was
        // also stored in the file.
        EXPECT_FALSE(ga->FirstOpen());
    }
    // Opened after the block has ended the client, so it reads what that client left in the file.
    TIniFile ini(m_config.IniFile);
    EXPECT_EQ(ini.ReadString("analytics", "cidade", "?"), QStringLiteral("Goiânia"));
    EXPECT_EQ(ini.ReadString("analytics", "estado", "?"), "GO");
    EXPECT_EQ(ini.ReadString("analytics", "pais", "?"), "Brasil");
    EXPECT_EQ(ini.ReadString("analytics", "first_open", "?"), "N");
    const auto hits = m_sink.Hits();
    // On a first run, StartSession sends two hits, "session_start" and "first_visit".
    ASSERT_EQ(hits.size(), 2);
    // Hit threads run side by side: find each by its kind.
    const auto &session = hits[0].Value("en") == "session_start" ? hits[0] : hits[1];
    // Takes the hit that `session` did not take; its own kind is checked below, so two hits of one
    // kind would fail.
    const auto &visit = hits[0].Value("en") == "session_start" ? hits[1] : hits[0];
    EXPECT_EQ(session.Value("ep.user_city"), QStringLiteral("Goiânia"));
    EXPECT_EQ(session.Value("ep.user_login"), "ana");
    EXPECT_EQ(session.Value("ep.app_version"), "1.2.3.4");
    EXPECT_EQ(visit.Value("en"), "first_visit");

    // A later run keeps what the file says.
    ini.WriteString("analytics", "cidade", "Anápolis");
    // The settings now disagree with the file, so the city read below tells which of the two wins.
    m_config.CidadeCliente = QStringLiteral("Outra");
    auto client = NewClient(QStringLiteral("ana"));
    auto *ga = dynamic_cast<TGoogleAnalytics *>(client.get());
    EXPECT_FALSE(ga->FirstOpen());
    EXPECT_EQ(ga->Cidade(), QStringLiteral("Anápolis"));
}

TEST_F(AnalyticsTest, WithoutIniFileGeoIdIsEmptyCommas) {
    // With no file name the city and state in the settings are not used either: three empty fields
    // joined by two commas give ",,".
    m_config.IniFile.clear();
    auto client = NewClient(QStringLiteral("ana"));
    client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
    ASSERT_TRUE(m_sink.WaitForHits(1));
    EXPECT_EQ(m_sink.Hits().at(0).Value("geoid"), ",,");
}

// A suite file that cannot be written (here a folder stands where the file should be): the client is
// still made, with no city, state or country and the first-open flag set.
TEST_F(AnalyticsTest, UnwritableIniFileLeavesThePlaceEmptyAndCountsAsFirstOpen) {
    // The folder takes the exact path set in m_config.IniFile, so it has to exist before the
    // client is made.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Quva.ini")));
    auto client = NewClient(QStringLiteral("ana"));
    auto *ga = dynamic_cast<TGoogleAnalytics *>(client.get());
    ASSERT_NE(ga, nullptr);
    EXPECT_EQ(ga->Cidade(), QString());
    EXPECT_EQ(ga->Estado(), QString());
    EXPECT_EQ(ga->Pais(), QString());
    EXPECT_TRUE(ga->FirstOpen());
    // The missing place does not stop sending; the hit still goes out with its place fields empty.
    client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
    ASSERT_TRUE(m_sink.WaitForHits(1));
    EXPECT_EQ(m_sink.Hits().at(0).Value("geoid"), ",,");
}

TEST_F(AnalyticsTest, SecondNewUpdatesTheOneClient) {
    auto first = NewClient(QStringLiteral("ana"));
    // Calls New directly while `first` still holds the client, so the same object comes back and
    // the new IDs show through the older pointer too.
    auto second = TGoogleAnalytics::New(QStringLiteral("G-OUTRO"), QStringLiteral("bia"));
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->GooglePropertyID(), "G-OUTRO");
    EXPECT_EQ(first->UserID(), "bia");
}

TEST_F(AnalyticsTest, ExitWaitsTheFixedPauseAndJoinsNoRequest) {
    // Must come before the page view, otherwise the request could be answered before the client
    // ends.
    m_sink.Hold();
    auto client = NewClient(QStringLiteral("ana"));
    client->PageView(QStringLiteral("TFrmX"), QStringLiteral("TFrmX"));
    ASSERT_TRUE(m_sink.WaitForHits(1)); // the request is now held by the server

    const auto mainThread = std::this_thread::get_id();
    // Starts as an ID that belongs to no thread, so the comparison below fails if the callback
    // never runs.
    std::thread::id waitedOn;
    // Replaces the fixture's callback to note the calling thread as well; it still only records
    // the pause and does not sleep.
    TGoogleAnalytics::SetExitWait([&](std::chrono::milliseconds ms) {
        m_waits.push_back(ms);
        waitedOn = std::this_thread::get_id();
    });
    client.reset(); // the last reference: the client ends here, with its request still running

    ASSERT_EQ(m_waits.size(), 1u);
    // A single pause of 500 ms is asked for, on the thread that dropped the last reference.
    EXPECT_EQ(m_waits[0], std::chrono::milliseconds(500));
    EXPECT_EQ(waitedOn, mainThread);
    EXPECT_EQ(m_sink.Answered(), 0);
    // The request is still running after the client is gone, which shows that ending the client
    // did not wait for it.
    EXPECT_EQ(TGoogleAnalyticsInvoker::EmExecucao(), 1);
    m_sink.Release();
    Drain();
    // Once released, the request completes by itself, so it does not depend on the client being
    // alive.
    EXPECT_EQ(m_sink.Answered(), 1);
}

TEST_F(AnalyticsTest, ProgramAccessorSetsNameVersionAndLogin) {
    // The login is supplied as a function, so it can change or fail between calls to the accessor.
    m_config.LoginUsuario = [] { return QStringLiteral("carla"); };
    m_config.VersaoAplicacao = QStringLiteral("9.8.7.6");
    TAnalyticsSettings::Set(m_config);
    auto client = GetGoogleAnalytics();
    EXPECT_EQ(client->GooglePropertyID(), "G-TESTE123");
    EXPECT_EQ(client->UserID(), "carla");
    EXPECT_EQ(client->AppInfo()->AppName(), "ZUVGO");
    EXPECT_EQ(client->AppInfo()->AppVersion(), "9.8.7.6");
    EXPECT_EQ(GetGoogleAnalytics().get(), client.get());

    m_config.LoginUsuario = []() -> QString { throw EZuvError(QStringLiteral("sem login")); };
    TAnalyticsSettings::Set(m_config);
    // The client is the same one that held "carla". A login that throws is absorbed and replaces
    // that user with an empty one, instead of keeping the old name or passing the error on.
    EXPECT_EQ(GetGoogleAnalytics()->UserID(), "");
    // The test's own reference goes first, so that the release below can end the client; the
    // single pause recorded shows that it ended once.
    client.reset();
    LiberarGoogleAnalytics();
    EXPECT_EQ(m_waits.size(), 1u);
}

} // namespace

namespace {
// Two commands that meet: each notes the thread that runs it, then waits (up to a bound) until the other
// has started too. Both threads are alive at once, so their identities cannot be one reused after the
// other thread ended; commands run one after the other on one thread never meet.
struct TEncontro {
    std::mutex m;
    std::condition_variable cv;
    int chegaram = 0;
    // Returns true to both callers if they meet: the second finds the count at 2 and does not
    // block, and its notify wakes the first. A caller left alone gets false after 10 seconds.
    bool Espera() {
        std::unique_lock<std::mutex> l(m);
        ++chegaram;
        cv.notify_all();
        return cv.wait_for(l, std::chrono::seconds(10), [this] { return chegaram >= 2; });
    }
};

// Holds references to the test's local variables, so the test must not return while a command is
// still running.
class TComandoAnotado : public ICommand {
public:
    TComandoAnotado(std::promise<std::thread::id> &p, TEncontro &e, std::atomic<bool> &encontrou)
        : m_p(p), m_e(e), m_encontrou(encontrou) {}
    ICommandPtr Execute() override {
        const auto id = std::this_thread::get_id();
        // The flag starts true and is only ever lowered, so one failed meeting is enough to leave
        // it false. It is written before the promise is set, so a test that has both results also
        // sees the final flag.
        if (!m_e.Espera())
            m_encontrou = false;
        m_p.set_value(id);
        return nullptr;
    }

private:
    std::promise<std::thread::id> &m_p;
    TEncontro &m_e;
    std::atomic<bool> &m_encontrou;
};
} // namespace

TEST(AnalyticsInvoker, TwoCommandsRunOnTwoThreadsEachItsOwn) {
    std::promise<std::thread::id> a, b;
    auto fa = a.get_future();
    auto fb = b.get_future();
    TEncontro encontro;
    std::atomic<bool> encontrou{true};
    // The test keeps no pointer to the invoker; from here on it follows the commands only through
    // the two futures.
    TGoogleAnalyticsInvoker::New()
        ->Add(std::make_shared<TComandoAnotado>(a, encontro, encontrou))
        ->Add(std::make_shared<TComandoAnotado>(b, encontro, encontrou))
        ->Execute();
    // each command ran exactly once (a second run would raise on its promise), on a thread of its own,
    // both at the same time
    ASSERT_EQ(fa.wait_for(std::chrono::seconds(25)), std::future_status::ready);
    // The 25 seconds exceed the 10 of the meeting, so commands run one after the other still
    // deliver their IDs and fail on the flag below, not on a timeout here.
    ASSERT_EQ(fb.wait_for(std::chrono::seconds(25)), std::future_status::ready);
    const auto ta = fa.get(), tb = fb.get();
    EXPECT_TRUE(encontrou);
    EXPECT_NE(ta, tb);
    // Neither command may run on the thread that called Execute.
    EXPECT_NE(ta, std::this_thread::get_id());
    EXPECT_NE(tb, std::this_thread::get_id());
    // A ready future only means that the ID was set; this waits for the hit threads themselves
    // before the locals they refer to go away.
    EXPECT_TRUE(TGoogleAnalyticsInvoker::AguardarTodos(std::chrono::seconds(10)));
}
