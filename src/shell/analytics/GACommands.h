#pragma once
// The analytics hit commands, the application information, the factory, the invoker that runs each
// command on a worker thread of its own, and the HTTP transfer of one prepared request.
#include "shell/analytics/GAInterfaces.h"

#include <chrono>
#include <functional>
#include <mutex>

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
    virtual void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) = 0;
    virtual ICommandPtr Self() = 0;

public:
    ICommandPtr Execute() override;

private:
    std::weak_ptr<IGoogleAnalytics> FParent;
};

class TGoogleAnalyticsEvent : public TGoogleAnalyticsCommandBase, public IGoogleEvent,
                              public std::enable_shared_from_this<TGoogleAnalyticsEvent> {
public:
    static std::shared_ptr<IGoogleEvent> New(IGoogleAnalyticsPtr parent);
    explicit TGoogleAnalyticsEvent(IGoogleAnalyticsPtr parent) : TGoogleAnalyticsCommandBase(parent) {}
    QString Action() const override { return FAction; }
    std::shared_ptr<IGoogleEvent> Action(const QString &value) override;
    TNameValueList EventParams() const override { return FParams; }
    std::shared_ptr<IGoogleEvent> EventParams(const TNameValueList &value) override;
    std::shared_ptr<IGoogleEvent> EventParam(const QString &name, const QString &value) override;
    ICommandPtr Send() override { return Self(); }

protected:
    void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) override;
    ICommandPtr Self() override { return std::static_pointer_cast<TGoogleAnalyticsCommandBase>(shared_from_this()); }

private:
    QString FAction;
    TNameValueList FParams;
};

class TGoogleAnalyticsException : public TGoogleAnalyticsCommandBase, public IGoogleException,
                                  public std::enable_shared_from_this<TGoogleAnalyticsException> {
public:
    static std::shared_ptr<IGoogleException> New(IGoogleAnalyticsPtr parent);
    explicit TGoogleAnalyticsException(IGoogleAnalyticsPtr parent) : TGoogleAnalyticsCommandBase(parent) {}
    QString Description() const override { return FDescription; }
    std::shared_ptr<IGoogleException> Description(const QString &value) override;
    bool isFatal() const override { return FisFatal; }
    std::shared_ptr<IGoogleException> isFatal(bool value) override;
    ICommandPtr Send() override { return Self(); }

protected:
    void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) override;
    ICommandPtr Self() override { return std::static_pointer_cast<TGoogleAnalyticsCommandBase>(shared_from_this()); }

private:
    QString FDescription;
    bool FisFatal = false;
};

class TGoogleAnalyticsPageView : public TGoogleAnalyticsCommandBase, public IGooglePageView,
                                 public std::enable_shared_from_this<TGoogleAnalyticsPageView> {
public:
    static std::shared_ptr<IGooglePageView> New(IGoogleAnalyticsPtr parent);
    explicit TGoogleAnalyticsPageView(IGoogleAnalyticsPtr parent) : TGoogleAnalyticsCommandBase(parent) {}
    QString DocumentHostName() const override { return FHostName; }
    std::shared_ptr<IGooglePageView> DocumentHostName(const QString &value) override;
    QString Page() const override { return FPage; }
    std::shared_ptr<IGooglePageView> Page(const QString &value) override;
    QString Title() const override { return FTitle; }
    std::shared_ptr<IGooglePageView> Title(const QString &value) override;
    ICommandPtr Send() override { return Self(); }

protected:
    void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) override;
    ICommandPtr Self() override { return std::static_pointer_cast<TGoogleAnalyticsCommandBase>(shared_from_this()); }

private:
    QString FHostName, FPage, FTitle;
};

class TGoogleAnalyticsScreenView : public TGoogleAnalyticsCommandBase, public IGoogleScreenView,
                                   public std::enable_shared_from_this<TGoogleAnalyticsScreenView> {
public:
    static std::shared_ptr<IGoogleScreenView> New(IGoogleAnalyticsPtr parent);
    explicit TGoogleAnalyticsScreenView(IGoogleAnalyticsPtr parent) : TGoogleAnalyticsCommandBase(parent) {}
    QString ScreenName() const override { return FScreenName; }
    std::shared_ptr<IGoogleScreenView> ScreenName(const QString &value) override;
    ICommandPtr Send() override { return Self(); }

protected:
    void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) override;
    ICommandPtr Self() override { return std::static_pointer_cast<TGoogleAnalyticsCommandBase>(shared_from_this()); }

private:
    QString FScreenName;
};

class TGoogleAnalyticsFirstVisit : public TGoogleAnalyticsCommandBase, public IGoogleFirstVisit,
                                   public std::enable_shared_from_this<TGoogleAnalyticsFirstVisit> {
public:
    static std::shared_ptr<IGoogleFirstVisit> New(IGoogleAnalyticsPtr parent);
    explicit TGoogleAnalyticsFirstVisit(IGoogleAnalyticsPtr parent) : TGoogleAnalyticsCommandBase(parent) {}
    QString DocumentHostName() const override { return FHostName; }
    std::shared_ptr<IGoogleFirstVisit> DocumentHostName(const QString &value) override;
    QString Page() const override { return FPage; }
    std::shared_ptr<IGoogleFirstVisit> Page(const QString &value) override;
    QString Title() const override { return FTitle; }
    std::shared_ptr<IGoogleFirstVisit> Title(const QString &value) override;
    ICommandPtr Send() override { return Self(); }

protected:
    void Fill(IGoogleAnalytics &parent, TNameValueList &query, TNameValueList &body, bool &hasBody) override;
    ICommandPtr Self() override { return std::static_pointer_cast<TGoogleAnalyticsCommandBase>(shared_from_this()); }

private:
    QString FHostName, FPage, FTitle;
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

class TGoogleAnalyticsInvoker : public IInvoker, public std::enable_shared_from_this<TGoogleAnalyticsInvoker> {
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
    static void SetSender(TSender sender);   // empty restores libcurl

private:
    static void CurlGet(const TGaRequest &request);
};
