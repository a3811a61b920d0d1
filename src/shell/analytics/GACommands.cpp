/*
 * Builds analytics hits and sends them without holding up the caller. A command made by the
 * factory collects its values through chained setters; the invoker then runs it on a thread of its
 * own, where the parent adds the common parameters, the command adds its own, and the parent
 * prepares the request for the transport. Commands hold their parent weakly and have no lock on
 * their fields, so the chaining must be finished before the invoker's Execute. The application
 * information, the running count and the replaceable sender are shared between threads, each under
 * its own mutex.
 */
#include "shell/analytics/GACommands.h"

#include <curl/curl.h>

#include <condition_variable>
#include <thread>

// ---- name/value list

int TNameValueList::IndexOf(const QString &name) const {
    // Names match in any letter case, so "EN" finds "en"; the first match wins.
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TNameValueList::Set(const QString &name, const QString &value) {
    const int i = IndexOf(name);
    // An empty value removes the name instead of storing it. A page hit with no title therefore
    // sends no "dt" at all.
    if (value.isEmpty()) {
        if (i >= 0)
            m_items.removeAt(i);
        return;
    }
    if (i >= 0)
        m_items[i].second = value;
    else
        m_items.append({name, value});
}

QString TNameValueList::Value(const QString &name) const {
    const int i = IndexOf(name);
    return i >= 0 ? m_items[i].second : QString();
}

// ---- application information

IGoogleAppInfoPtr TGoogleAppInfo::New() {
    return std::make_shared<TGoogleAppInfo>();
}

// The setters return shared_from_this, so the object must be held by a shared_ptr, as New makes
// it; on a plain object the call would throw.
ZUV_GA_LOCKED_TEXT(TGoogleAppInfo, IGoogleAppInfoPtr, AppName, FAppName)
ZUV_GA_LOCKED_TEXT(TGoogleAppInfo, IGoogleAppInfoPtr, AppVersion, FAppVersion)
ZUV_GA_LOCKED_TEXT(TGoogleAppInfo, IGoogleAppInfoPtr, AppID, FAppID)
ZUV_GA_LOCKED_TEXT(TGoogleAppInfo, IGoogleAppInfoPtr, AppInstalerID, FAppInstalerID)
ZUV_GA_LOCKED_TEXT(TGoogleAppInfo, IGoogleAppInfoPtr, AppLicense, FAppLicense)
ZUV_GA_LOCKED_TEXT(TGoogleAppInfo, IGoogleAppInfoPtr, AppEdition, FAppEdition)

void TGoogleAppInfo::PrepareParams(TNameValueList &params) const {
    std::lock_guard g(m_lock);
    // The fields are read directly because the mutex is not recursive: calling AppName() here
    // would lock it a second time on the same thread. Name "Loja" and version "2.1" give "Loja
    // 2.1".
    params.Set(QStringLiteral("an"), FAppName + QLatin1Char(' ') + FAppVersion);
}

// ---- commands

ICommandPtr TGoogleAnalyticsCommandBase::Execute() {
    // Runs on the worker thread. The request is built inside the inner block and sent after it, so
    // the strong reference to the parent is dropped before the transfer and a slow network does
    // not keep the parent alive.
    ICommandPtr self = Self();
    std::optional<TGaRequest> request;
    {
        IGoogleAnalyticsPtr parent = FParent.lock();
        // The parent may have been destroyed since the command was made; the hit is then dropped
        // quietly.
        if (!parent)
            return self;
        TNameValueList query;
        parent->PrepareParams(query);
        TNameValueList body;
        bool hasBody = false;
        // Comes after the common parameters, so a name the command puts in with Set replaces the
        // parent's value for it.
        Fill(*parent, query, body, hasBody);
        request = parent->PrepareRequest(query, hasBody ? &body : nullptr);
    }
    if (request)
        TGaTransport::Get(*request);
    return self;
}

std::shared_ptr<IGoogleEvent> TGoogleAnalyticsEvent::Action(const QString &value) {
    FAction = value;
    return Chain();
}
std::shared_ptr<IGoogleEvent> TGoogleAnalyticsEvent::EventParams(const TNameValueList &value) {
    FParams = value; // a copy: the caller may free its list at once
    return Chain();
}
std::shared_ptr<IGoogleEvent> TGoogleAnalyticsEvent::EventParam(const QString &name, const QString &value) {
    FParams.Add(name, value);
    return Chain();
}
void TGoogleAnalyticsEvent::Fill(IGoogleAnalytics &, TNameValueList &query, TNameValueList &body,
                                 bool &hasBody) {
    query.Set(QStringLiteral("en"), FAction);
    for (const auto &p : FParams.Items())
        body.Add(p.first, p.second);
    // Set even when there are no parameters, so an event is prepared with a body, if an empty one.
    hasBody = true;
}

std::shared_ptr<IGoogleException> TGoogleAnalyticsException::Description(const QString &value) {
    FDescription = value;
    return Chain();
}
std::shared_ptr<IGoogleException> TGoogleAnalyticsException::isFatal(bool value) {
    FisFatal = value;
    return Chain();
}
void TGoogleAnalyticsException::Fill(IGoogleAnalytics &, TNameValueList &query, TNameValueList &body,
                                     bool &hasBody) {
    query.Set(QStringLiteral("en"), QStringLiteral("error"));
    body.Add(QStringLiteral("description"), FDescription);
    body.Add(QStringLiteral("fatal"), FisFatal ? QStringLiteral("-1") : QStringLiteral("0"));
    hasBody = true;
}

std::shared_ptr<IGoogleScreenView> TGoogleAnalyticsScreenView::ScreenName(const QString &value) {
    FScreenName = value;
    return Chain();
}
void TGoogleAnalyticsScreenView::Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body,
                                      bool &hasBody) {
    query.Set(QStringLiteral("en"), QStringLiteral("screen_view"));
    // Read when the hit runs, not when the command was created, so a name changed in between is
    // the one sent.
    body.Add(QStringLiteral("app_name"), parent.AppInfo()->AppName());
    body.Add(QStringLiteral("screen_name"), FScreenName);
    hasBody = true;
}

// ---- factory

std::shared_ptr<IGoogleAnalyticsFactory> TGoogleAnalyticsFactory::New() {
    return std::make_shared<TGoogleAnalyticsFactory>();
}
IGoogleAppInfoPtr TGoogleAnalyticsFactory::AppInfo() {
    return TGoogleAppInfo::New();
}
std::shared_ptr<IGoogleScreenView> TGoogleAnalyticsFactory::ScreeView(IGoogleAnalyticsPtr parent) {
    return TGoogleAnalyticsScreenView::New(std::move(parent));
}
std::shared_ptr<IGooglePageView> TGoogleAnalyticsFactory::PageView(IGoogleAnalyticsPtr parent) {
    return TGoogleAnalyticsPageView::New(std::move(parent));
}
std::shared_ptr<IGoogleFirstVisit> TGoogleAnalyticsFactory::FirstVisit(IGoogleAnalyticsPtr parent) {
    return TGoogleAnalyticsFirstVisit::New(std::move(parent));
}
std::shared_ptr<IGoogleEvent> TGoogleAnalyticsFactory::Event(IGoogleAnalyticsPtr parent) {
    return TGoogleAnalyticsEvent::New(std::move(parent));
}
std::shared_ptr<IGoogleException> TGoogleAnalyticsFactory::Exception(IGoogleAnalyticsPtr parent) {
    return TGoogleAnalyticsException::New(std::move(parent));
}

// ---- invoker

IInvokerPtr TGoogleAnalyticsInvoker::New() {
    return std::make_shared<TGoogleAnalyticsInvoker>();
}

IInvokerPtr TGoogleAnalyticsInvoker::Add(ICommandPtr value) {
    FList.append(std::move(value));
    return shared_from_this();
}

namespace {
std::mutex g_runningLock;
std::condition_variable g_runningDone;
int g_running = 0;
} // namespace

// The list is not emptied, so a second call runs the same commands again.
IInvokerPtr TGoogleAnalyticsInvoker::Execute() {
    for (const ICommandPtr &cmd : FList) {
        {
            // Counted before the thread starts. If the thread counted itself, AguardarTodos called
            // right after Execute could see 0 and return too early.
            std::lock_guard g(g_runningLock);
            ++g_running;
        }
        // The command is captured by value: the copied pointer keeps it alive even if the invoker
        // is freed first. The catch is needed because an exception leaving a thread's function
        // ends the whole program.
        std::thread([cmd]() {
            try {
                cmd->Execute();
            } catch (...) {
                // A failed hit ends its own thread and nothing else.
            }
            // Reached after success and failure alike, so a failed hit cannot leave the count
            // above 0.
            std::lock_guard g(g_runningLock);
            --g_running;
            g_runningDone.notify_all();
        }).detach();
    }
    return shared_from_this();
}

int TGoogleAnalyticsInvoker::EmExecucao() {
    std::lock_guard g(g_runningLock);
    return g_running;
}

bool TGoogleAnalyticsInvoker::AguardarTodos(std::chrono::milliseconds limite) {
    std::unique_lock g(g_runningLock);
    // True at once when nothing is running, false when the limit passes first. The condition is
    // checked again after each wake-up, as every finishing thread notifies, not just the last.
    return g_runningDone.wait_for(g, limite, [] { return g_running == 0; });
}

// ---- transport

namespace {
std::mutex g_senderLock;
TGaTransport::TSender g_sender;

// Returning the full size tells libcurl the data was consumed; any other count would abort the
// transfer. Without this callback libcurl would write the answer to the standard output.
size_t DiscardBody(char *, size_t size, size_t nmemb, void *) {
    return size * nmemb;
}
} // namespace

void TGaTransport::SetSender(TSender sender) {
    std::lock_guard g(g_senderLock);
    g_sender = std::move(sender);
}

void TGaTransport::Get(const TGaRequest &request) {
    TSender sender;
    {
        std::lock_guard g(g_senderLock);
        // Copied under the lock and called outside it; otherwise a slow transfer would hold back
        // SetSender and every other hit.
        sender = g_sender;
    }
    try {
        if (sender)
            sender(request);
        else
            CurlGet(request);
    } catch (...) {
        // The analytics never disturbs the user: failures are swallowed.
    }
}

void TGaTransport::CurlGet(const TGaRequest &request) {
    static std::once_flag init;
    // Several workers may arrive together; call_once lets one initialize libcurl while the others
    // wait for it.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CURL *curl = curl_easy_init();
    if (!curl)
        return;
    curl_slist *headers = nullptr;
    // The temporary UTF-8 text may go at the end of the statement because curl_slist_append copies
    // the string.
    for (const auto &h : request.Headers)
        headers =
            curl_slist_append(headers, (h.first + QStringLiteral(": ") + h.second).toUtf8().constData());
    const QByteArray url = request.Url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    // Keeps libcurl from using signals for its time-outs, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // https only, the server's certificate and host name verified, no redirect followed
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, request.PermiteHttp ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_perform(curl); // status and errors are ignored: nothing is retried
    // The list is freed only after the transfer, since libcurl keeps a pointer to it and does not
    // copy it.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}
