// The form interposer: page views of shown windows and the link-code edit limit.
#include "AnalyticsSink.h"

#include "foundation/ui/AguardeVista.h"
#include "shell/analytics/GoogleAnalytics.h"
#include "shell/interposer/FormInterposer.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

class TFrmCadastroTeste : public QWidget {
    Q_OBJECT
public:
    explicit TFrmCadastroTeste(QWidget *parent = nullptr) : QWidget(parent) { new QVBoxLayout(this); }
    QLineEdit *AddEdit(const QString &name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        layout()->addWidget(e);
        return e;
    }
};

class TFrmFundo : public QWidget {
    Q_OBJECT
};

// A window that builds its link-code edit in its own show handling: the limit still reaches it.
class TFrmEditNoShow : public QWidget {
    Q_OBJECT
public:
    QLineEdit *Edit = nullptr;

protected:
    void showEvent(QShowEvent *) override {
        if (!Edit) {
            Edit = new QLineEdit(this);
            Edit->setObjectName(QStringLiteral("edVinCodigo"));
        }
    }
};

namespace {

class InterposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TGoogleAnalytics::SetExitWait([](std::chrono::milliseconds) {});
        TAnalyticsConfig config;
        config.MeasurementId = QStringLiteral("G-TESTE123");
        config.EndpointBaseUrl = m_sink.BaseUrl();
        config.PermiteHttp = true; // the loopback sink speaks plain http
        config.OnlineProbe = [] { return true; };
        TAnalyticsSettings::Set(config);
        m_client = TGoogleAnalytics::New(config.MeasurementId, QStringLiteral("ana"));
        InstalarInterposerFormularios(m_client.get());
    }
    void TearDown() override {
        RemoverInterposerFormularios();
        EXPECT_TRUE(TGoogleAnalyticsInvoker::AguardarTodos(std::chrono::seconds(20)));
        m_client.reset();
        TGoogleAnalytics::SetExitWait({});
        TAnalyticsSettings::Set(TAnalyticsConfig{});
    }
    QStringList PagesSent() {
        EXPECT_TRUE(TGoogleAnalyticsInvoker::AguardarTodos(std::chrono::seconds(20)));
        QStringList pages;
        for (const auto &h : m_sink.Hits())
            pages << h.Value("dl") + "|" + h.Value("dt");
        pages.sort();
        return pages;
    }

    TAnalyticsSink m_sink;
    IGoogleAnalyticsPtr m_client;
};

TEST_F(InterposerTest, ShownWindowsReportPageViewsExceptExcludedOnes) {
    TFrmCadastroTeste cadastro;
    cadastro.show();
    cadastro.hide();
    cadastro.show(); // shown twice: two page views

    TFrmFundo fundo;
    fundo.show();
    auto *aguarde = TfrmAguardeVista::Instance();
    aguarde->show();
    TfrmAguardeVista::Liberar();

    // Children shown with their window and Qt's own boxes are not windows of the program.
    QMessageBox box;
    box.show();
    box.hide();

    EXPECT_EQ(PagesSent(),
              QStringList({"TFrmCadastroTeste|TFrmCadastroTeste", "TFrmCadastroTeste|TFrmCadastroTeste"}));
    EXPECT_EQ(m_sink.Hits().size(), 2);
}

TEST_F(InterposerTest, MdiChildIsReported) {
    QMdiArea area;
    area.show(); // QMdiArea: a Qt class, not reported
    auto *child = new TFrmCadastroTeste;
    QMdiSubWindow *sub = area.addSubWindow(child);
    sub->show();
    EXPECT_EQ(PagesSent(), QStringList({"TFrmCadastroTeste|TFrmCadastroTeste"}));
}

TEST_F(InterposerTest, OnlyTheFirstListedLinkEditGetsTheLimit) {
    TFrmCadastroTeste w;
    QLineEdit *second = w.AddEdit(QStringLiteral("EDVINCOD"));
    QLineEdit *first = w.AddEdit(QStringLiteral("EDTVC"));
    QLineEdit *other = w.AddEdit(QStringLiteral("edtNome"));
    w.show();
    EXPECT_EQ(first->maxLength(), 4);
    EXPECT_EQ(second->maxLength(), 32767);
    EXPECT_EQ(other->maxLength(), 32767);
}

// The edits searched are the window's own, in its panels too; a window of its own that it holds (a
// dialog made with it as parent) is searched when that one is shown, not as part of its parent.
TEST_F(InterposerTest, TheLimitGoesToTheWindowsOwnEditNotToOneOfAWindowItHolds) {
    TFrmCadastroTeste w;
    auto *painel = new QWidget(&w);
    auto *proprio = new QLineEdit(painel);
    proprio->setObjectName(QStringLiteral("EDVINCOD"));
    auto *dialogo = new QDialog(&w);
    auto *doDialogo = new QLineEdit(dialogo);
    doDialogo->setObjectName(QStringLiteral("EDTVC")); // earlier in the search order
    w.show();
    EXPECT_EQ(proprio->maxLength(), 4);
    EXPECT_EQ(doDialogo->maxLength(), 32767);
    dialogo->show();
    EXPECT_EQ(doDialogo->maxLength(), 4);
    dialogo->hide();
}

TEST_F(InterposerTest, ListedComponentWithoutMaxLengthIsLeftAlone) {
    TFrmCadastroTeste w;
    auto *label = new QLabel(&w);
    label->setObjectName(QStringLiteral("EDITVINCCOD")); // first in the search order, no such property
    QLineEdit *edit = w.AddEdit(QStringLiteral("EDTVC"));
    EXPECT_NO_THROW(w.show());
    EXPECT_EQ(edit->maxLength(), 32767);
    EXPECT_EQ(PagesSent().size(), 1);
}

TEST_F(InterposerTest, EditMadeByTheWindowsOwnShowHandlingIsLimited) {
    TFrmEditNoShow w;
    w.show();
    ASSERT_NE(w.Edit, nullptr);
    EXPECT_EQ(w.Edit->maxLength(), 4);
}

TEST_F(InterposerTest, NoMeasurementIdSendsNothingAndRaisesNothing) {
    m_client->GooglePropertyID(QString());
    TFrmCadastroTeste w;
    QLineEdit *edit = w.AddEdit(QStringLiteral("EDTVINCODIGO"));
    EXPECT_NO_THROW(w.show());
    EXPECT_EQ(edit->maxLength(), 4);
    EXPECT_TRUE(PagesSent().isEmpty());
}

} // namespace

#include "InterposerTest.moc"
