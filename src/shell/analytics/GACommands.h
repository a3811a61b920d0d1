#pragma once
// The analytics hit commands, the application information, the factory, the invoker that runs each
// command on a worker thread of its own, and the HTTP transfer of one prepared request.
#include "shell/analytics/GAInterfaces.h"

#include <chrono>
#include <functional>
#include <mutex>

// Defines the getter and the chaining setter Class::Prop of a text field kept under the object's
// m_lock (the UI thread writes what the hit workers read).
#define ZUV_GA_LOCKED_TEXT(Class, Ptr, Prop, Field)                                                          \
    QString Class::Prop() const {                                                                            \
        std::lock_guard g(m_lock);                                                                           \
        return Field;                                                                                        \
    }                                                                                                        \
    Ptr Class::Prop(const QString &value) {                                                                  \
        {                                                                                                    \
            std::lock_guard g(m_lock);                                                                       \
            Field = value;                                                                                   \
        }                                                                                                    \
        return shared_from_this();                                                                           \
    }

class TGoogleAppInfo : public IGoogleAppInfo, public std::enable_shared_from_this<TGoogleAppInfo> {
public:
    static IGoogleAppInfoPtr New();

    QString AppName() const override;
    IGoogleAppInfoPtr AppName(const QString &value) override;
    QString AppVersion() const override;
    IGoogleAppInfoPtr AppVersion(const QString &value) override;
    QString AppID() const override;
    IGoogleAppInfoPtr AppID(const QString &value) override;
    QString AppInstalerID() const override;
    IGoogleAppInfoPtr AppInstalerID(const QString &value) override;
    QString AppLicense() const override;
    IGoogleAppInfoPtr AppLicense(const QString &value) override;
    QString AppEdition() const override;
    IGoogleAppInfoPtr AppEdition(const QString &value) override;
    // "an" = name, a blank, version.
    void PrepareParams(TNameValueList &params) const override;

private:
    // The name and version are rewritten on the UI thread while workers read them.
    mutable std::mutex m_lock;
    QString FAppName, FAppVersion, FAppID, FAppInstalerID, FAppLicense, FAppEdition;
};

// Shared by the command classes: the weak parent and the run of one hit on the worker thread.
class TGoogleAnalyticsCommandBase : public ICommand {
protected:
    explicit TGoogleAnalyticsCommandBase(IGoogleAnalyticsPtr parent) : FParent(parent) {}
    // Fills "en" and the kind's parameters and body.
    virtual void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body,
                      bool &hasBody) = 0;
    virtual ICommandPtr Self() = 0;

public:
    ICommandPtr Execute() override;

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
};

// The creation, the chaining and Send of a command class TCmd offering the interface IFace.
template <class TCmd, class IFace>
class TGoogleAnalyticsCommand : public TGoogleAnalyticsCommandBase,
                                public IFace,
                                public std::enable_shared_from_this<TCmd> {
public:
    static std::shared_ptr<IFace> New(IGoogleAnalyticsPtr parent) {
        return std::make_shared<TCmd>(std::move(parent));
    }
    explicit TGoogleAnalyticsCommand(IGoogleAnalyticsPtr parent)
        : TGoogleAnalyticsCommandBase(std::move(parent)) {}
    ICommandPtr Send() override { return Self(); }

protected:
    ICommandPtr Self() override {
        return std::static_pointer_cast<TGoogleAnalyticsCommandBase>(this->shared_from_this());
    }
    std::shared_ptr<IFace> Chain() { return this->shared_from_this(); }
};

class TGoogleAnalyticsEvent : public TGoogleAnalyticsCommand<TGoogleAnalyticsEvent, IGoogleEvent> {
public:
    using TGoogleAnalyticsCommand::TGoogleAnalyticsCommand;
    QString Action() const override { return FAction; }
    std::shared_ptr<IGoogleEvent> Action(const QString &value) override;
    TNameValueList EventParams() const override { return FParams; }
    std::shared_ptr<IGoogleEvent> EventParams(const TNameValueList &value) override;
    std::shared_ptr<IGoogleEvent> EventParam(const QString &name, const QString &value) override;

protected:
    void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) override;

private:
    QString FAction;
    TNameValueList FParams;
};

class TGoogleAnalyticsException
    : public TGoogleAnalyticsCommand<TGoogleAnalyticsException, IGoogleException> {
public:
    using TGoogleAnalyticsCommand::TGoogleAnalyticsCommand;
    QString Description() const override { return FDescription; }
    std::shared_ptr<IGoogleException> Description(const QString &value) override;
    bool isFatal() const override { return FisFatal; }
    std::shared_ptr<IGoogleException> isFatal(bool value) override;

protected:
    void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) override;

private:
    QString FDescription;
    bool FisFatal = false;
};

// The page hits (page view, first visit): host name, page and title, sent as "dl" and "dt" of the
// query under the event name EventName, with no body.
template <class TCmd, class IFace>
class TGoogleAnalyticsPageHit : public TGoogleAnalyticsCommand<TCmd, IFace> {
public:
    using TGoogleAnalyticsCommand<TCmd, IFace>::TGoogleAnalyticsCommand;
    QString DocumentHostName() const override { return FHostName; }
    std::shared_ptr<IFace> DocumentHostName(const QString &value) override {
        FHostName = value;
        return this->Chain();
    }
    QString Page() const override { return FPage; }
    std::shared_ptr<IFace> Page(const QString &value) override {
        FPage = value;
        return this->Chain();
    }
    QString Title() const override { return FTitle; }
    std::shared_ptr<IFace> Title(const QString &value) override {
        FTitle = value;
        return this->Chain();
    }

protected:
    void Fill(IGoogleAnalytics &, TNameValueList &query, TNameValueList &, bool &hasBody) override {
        query.Set(QStringLiteral("en"), TCmd::EventName());
        query.Set(QStringLiteral("dl"), FPage);
        query.Set(QStringLiteral("dt"), FTitle);
        hasBody = false;
    }

private:
    QString FHostName, FPage, FTitle;
};

class TGoogleAnalyticsPageView : public TGoogleAnalyticsPageHit<TGoogleAnalyticsPageView, IGooglePageView> {
public:
    using TGoogleAnalyticsPageHit::TGoogleAnalyticsPageHit;
    static QString EventName() { return QStringLiteral("page_view"); }
};

class TGoogleAnalyticsScreenView
    : public TGoogleAnalyticsCommand<TGoogleAnalyticsScreenView, IGoogleScreenView> {
public:
    using TGoogleAnalyticsCommand::TGoogleAnalyticsCommand;
    QString ScreenName() const override { return FScreenName; }
    std::shared_ptr<IGoogleScreenView> ScreenName(const QString &value) override;

protected:
    void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) override;

private:
    QString FScreenName;
};

class TGoogleAnalyticsFirstVisit
    : public TGoogleAnalyticsPageHit<TGoogleAnalyticsFirstVisit, IGoogleFirstVisit> {
public:
    using TGoogleAnalyticsPageHit::TGoogleAnalyticsPageHit;
    static QString EventName() { return QStringLiteral("first_visit"); }
};

class TGoogleAnalyticsFactory : public IGoogleAnalyticsFactory {
public:
    static std::shared_ptr<IGoogleAnalyticsFactory> New();
    IGoogleAppInfoPtr AppInfo() override;
    std::shared_ptr<IGoogleScreenView> ScreeView(IGoogleAnalyticsPtr parent) override;
    std::shared_ptr<IGooglePageView> PageView(IGoogleAnalyticsPtr parent) override;
    std::shared_ptr<IGoogleFirstVisit> FirstVisit(IGoogleAnalyticsPtr parent) override;
    std::shared_ptr<IGoogleEvent> Event(IGoogleAnalyticsPtr parent) override;
    std::shared_ptr<IGoogleException> Exception(IGoogleAnalyticsPtr parent) override;
};

class TGoogleAnalyticsInvoker : public IInvoker,
                                public std::enable_shared_from_this<TGoogleAnalyticsInvoker> {
public:
    static IInvokerPtr New();
    IInvokerPtr Add(ICommandPtr value) override;
    // One detached thread per command, each holding its own reference; returns at once.
    IInvokerPtr Execute() override;

    // Hit threads still running, and a bounded wait until none is (the program's exit never joins
    // them; tests and diagnostics use this).
    static int EmExecucao();
    static bool AguardarTodos(std::chrono::milliseconds limite);

private:
    QList<ICommandPtr> FList;
};

// The HTTP GET of one prepared request (libcurl, its default time-outs); the answer is discarded and
// every failure swallowed. Tests may replace the transfer.
class TGaTransport {
public:
    using TSender = std::function<void(const TGaRequest &)>;
    static void Get(const TGaRequest &request);
    static void SetSender(TSender sender); // empty restores libcurl

private:
    static void CurlGet(const TGaRequest &request);
};
