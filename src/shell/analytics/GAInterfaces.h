/*
 * Lays down the contracts by which a usage hit is described, turned into a command and sent. A
 * client asks the factory for a hit object, fills it through chained setters, and hands the
 * command that Send returns to an invoker. The command later calls back into the client, which
 * fills a TNameValueList with the common parameters and turns it into a TGaRequest. Objects pass
 * between these steps as shared pointers, so a hit can outlive the call that built it.
 */
#pragma once
// Interfaces of the usage analytics: the client, its hit commands, their factory, the application
// information and the invoker that runs commands on worker threads.
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

// Ordered name/value list. Set replaces the entry of that name (names compared without case) or
// appends one; an empty value removes the entry. Add always appends, also with an empty value.
class TNameValueList {
public:
    // With an empty value this deletes, so an entry written through Set never ends up as a bare
    // "name=" in a query. Use Add where the list itself must keep the empty entry.
    void Set(const QString &name, const QString &value);
    // Does not look for an existing entry, so one name can occur twice. When such a list is copied
    // elsewhere through Set, as the client does with a hit's body, the last value of the name
    // wins.
    void Add(const QString &name, const QString &value) { m_items.append({name, value}); }
    QString Value(const QString &name) const;
    // Relies on IndexOf giving a negative number for a name that is not in the list; position 0 is
    // a valid hit.
    bool Contains(const QString &name) const { return IndexOf(name) >= 0; }
    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    // Hands out the internal list by reference: do not call Set, Add or Clear while iterating over
    // it.
    const QList<QPair<QString, QString>> &Items() const { return m_items; }
    void Clear() { m_items.clear(); }

private:
    int IndexOf(const QString &name) const;
    QList<QPair<QString, QString>> m_items;
};

// Declared ahead of its definition because the factory methods take the client's pointer before
// the class itself appears.
class IGoogleAnalytics;
using IGoogleAnalyticsPtr = std::shared_ptr<IGoogleAnalytics>;

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual std::shared_ptr<ICommand> Execute() = 0;
};
using ICommandPtr = std::shared_ptr<ICommand>;

class IInvoker {
public:
    virtual ~IInvoker() = default;
    // Returns an invoker pointer so that Add and Execute can be written as one chain, which is how
    // the client starts each hit.
    virtual std::shared_ptr<IInvoker> Add(ICommandPtr value) = 0;
    virtual std::shared_ptr<IInvoker> Execute() = 0;
};
using IInvokerPtr = std::shared_ptr<IInvoker>;

// Getter and setter share one name and differ only in the argument. The setters return a pointer
// to the same interface for chaining, as in AppName(...)->AppVersion(...).
class IGoogleAppInfo {
public:
    virtual ~IGoogleAppInfo() = default;
    virtual QString AppName() const = 0;
    virtual std::shared_ptr<IGoogleAppInfo> AppName(const QString &value) = 0;
    virtual QString AppVersion() const = 0;
    virtual std::shared_ptr<IGoogleAppInfo> AppVersion(const QString &value) = 0;
    virtual QString AppID() const = 0;
    virtual std::shared_ptr<IGoogleAppInfo> AppID(const QString &value) = 0;
    virtual QString AppInstalerID() const = 0;
    virtual std::shared_ptr<IGoogleAppInfo> AppInstalerID(const QString &value) = 0;
    virtual QString AppLicense() const = 0;
    virtual std::shared_ptr<IGoogleAppInfo> AppLicense(const QString &value) = 0;
    virtual QString AppEdition() const = 0;
    virtual std::shared_ptr<IGoogleAppInfo> AppEdition(const QString &value) = 0;
    // The client calls this while holding its own non-recursive mutex, so an implementation must
    // not call back into client methods that take that mutex, or the worker would block on itself.
    virtual void PrepareParams(TNameValueList &params) const = 0;
};
using IGoogleAppInfoPtr = std::shared_ptr<IGoogleAppInfo>;

class IGoogleEvent {
public:
    virtual ~IGoogleEvent() = default;
    virtual QString Action() const = 0;
    virtual std::shared_ptr<IGoogleEvent> Action(const QString &value) = 0;
    virtual TNameValueList EventParams() const = 0;
    virtual std::shared_ptr<IGoogleEvent> EventParams(const TNameValueList &value) = 0;
    virtual std::shared_ptr<IGoogleEvent> EventParam(const QString &name, const QString &value) = 0;
    // Comes last in the chain, after the setters: the client passes the returned command straight
    // to an invoker.
    virtual ICommandPtr Send() = 0;
};

class IGoogleException {
public:
    virtual ~IGoogleException() = default;
    virtual QString Description() const = 0;
    virtual std::shared_ptr<IGoogleException> Description(const QString &value) = 0;
    virtual bool isFatal() const = 0;
    virtual std::shared_ptr<IGoogleException> isFatal(bool value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleScreenView {
public:
    virtual ~IGoogleScreenView() = default;
    virtual QString ScreenName() const = 0;
    virtual std::shared_ptr<IGoogleScreenView> ScreenName(const QString &value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGooglePageView {
public:
    virtual ~IGooglePageView() = default;
    virtual QString DocumentHostName() const = 0;
    virtual std::shared_ptr<IGooglePageView> DocumentHostName(const QString &value) = 0;
    virtual QString Page() const = 0;
    virtual std::shared_ptr<IGooglePageView> Page(const QString &value) = 0;
    virtual QString Title() const = 0;
    virtual std::shared_ptr<IGooglePageView> Title(const QString &value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleFirstVisit {
public:
    virtual ~IGoogleFirstVisit() = default;
    virtual QString DocumentHostName() const = 0;
    virtual std::shared_ptr<IGoogleFirstVisit> DocumentHostName(const QString &value) = 0;
    virtual QString Page() const = 0;
    virtual std::shared_ptr<IGoogleFirstVisit> Page(const QString &value) = 0;
    virtual QString Title() const = 0;
    virtual std::shared_ptr<IGoogleFirstVisit> Title(const QString &value) = 0;
    virtual ICommandPtr Send() = 0;
};

class IGoogleAnalyticsFactory {
public:
    virtual ~IGoogleAnalyticsFactory() = default;
    virtual IGoogleAppInfoPtr AppInfo() = 0;
    // The parent is passed as an owning pointer, so a hit that keeps it also keeps the client
    // alive until it lets go. The same holds for the other hit methods here.
    virtual std::shared_ptr<IGoogleScreenView> ScreeView(IGoogleAnalyticsPtr parent) = 0;
    virtual std::shared_ptr<IGooglePageView> PageView(IGoogleAnalyticsPtr parent) = 0;
    virtual std::shared_ptr<IGoogleFirstVisit> FirstVisit(IGoogleAnalyticsPtr parent) = 0;
    virtual std::shared_ptr<IGoogleEvent> Event(IGoogleAnalyticsPtr parent) = 0;
    virtual std::shared_ptr<IGoogleException> Exception(IGoogleAnalyticsPtr parent) = 0;
};

// One prepared GET request: the full URL (query already encoded) and the headers in order.
struct TGaRequest {
    QString Url;
    QList<QPair<QString, QString>> Headers;
    bool PermiteHttp = false; // plain http allowed (loopback stand-ins of the endpoint)
};

class IGoogleAnalytics {
public:
    virtual ~IGoogleAnalytics() = default;
    virtual QString GooglePropertyID() const = 0;
    virtual IGoogleAnalyticsPtr GooglePropertyID(const QString &value) = 0;
    virtual QString ClienteID() const = 0;
    virtual IGoogleAnalyticsPtr ClienteID(const QString &value) = 0;
    virtual QString UserID() const = 0;
    virtual IGoogleAnalyticsPtr UserID(const QString &value) = 0;
    virtual QString SystemPlatform() const = 0;
    virtual QString ScreenResolution() const = 0;
    virtual QString URL() const = 0;
    virtual IGoogleAnalyticsPtr URL(const QString &value) = 0;
    virtual IGoogleAppInfoPtr AppInfo() = 0;
    virtual IGoogleAnalyticsPtr Event(const QString &action, const TNameValueList &params) = 0;
    virtual IGoogleAnalyticsPtr Exception(const QString &description, bool isFatal) = 0;
    virtual IGoogleAnalyticsPtr ScreenView(const QString &screenName) = 0;
    virtual IGoogleAnalyticsPtr PageView(const QString &page, const QString &title) = 0;
    virtual IGoogleAnalyticsPtr FirstVisit(const QString &page, const QString &title) = 0;
    virtual IGoogleAnalyticsPtr FormOpen(const QString &formName) = 0;
    virtual IGoogleAnalyticsPtr StartSession(const QString &page, const QString &title) = 0;
    virtual IGoogleAnalyticsPtr EndSession() = 0;
    // Called back by the hit commands on their worker thread.
    virtual void PrepareParams(TNameValueList &params) = 0;
    // The body may be null. The parameter list is not const because the body's entries are merged
    // into it.
    virtual void SendRequest(TNameValueList &params, const TNameValueList *body) = 0;
    // The checks and the request text of SendRequest without the transfer: nothing when the hit must
    // not go out. Commands transfer after dropping their hold on the client, so the client's exit
    // wait never waits for a running request.
    virtual std::optional<TGaRequest> PrepareRequest(TNameValueList &params, const TNameValueList *body) = 0;
};
