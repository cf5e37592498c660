#include "network/http/traitementlongbloquant.h"

#include "network/http/testsupportreseau.h"

#include <gtest/gtest.h>

#include <future>

namespace zv {
namespace traitementlongbloquant_test {

struct TCompletion {
    int Nombre = 0;
    QByteArray Reponse;
    QString TypeMime;
    QString Message;
    bool AvecException = false;
};

class TServiceEssai : public TServiceRequeteHttpThreadSecondaire {
public:
    explicit TServiceEssai(TCompletion* ACompletion) : FCompletion(ACompletion) {}

protected:
    void TraiterReponse(const QByteArray& AReponse, const QString& ATypeMime,
                        std::unique_ptr<Exception> AException) override {
        ++FCompletion->Nombre;
        FCompletion->Reponse = AReponse;
        FCompletion->TypeMime = ATypeMime;
        FCompletion->AvecException = AException != nullptr;
        if (AException)
            FCompletion->Message = AException->Message();
    }

private:
    TCompletion* FCompletion;
};

// Polls until the completion ran.
void Completer(const TCompletion& ACompletion) {
    while (ACompletion.Nombre == 0)
        TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle);
}

TEST(ServiceRequeteHttp, CompletionGetsReplyOrStatusTextWithBodyAndType) {
    ZV_SERVEUR_TEST(serveur);
    struct Cas {
        QString Url;
        const char* Corps;
        const char16_t* TypeMime;
        const char16_t* Message; // none: no exception
    };
    serveur.DefinirReponse(QStringLiteral("HTTP/1.1 200 OK"), QStringLiteral("application/xml"), "<ok/>");
    const Cas cas[] = {
        {serveur.Url(QStringLiteral("/reponse")), "<ok/>", u"application/xml", nullptr},
        {serveur.Url(QStringLiteral("/cas/404")), "<p>absent</p>", u"text/html; charset=utf-8", u"Not Found"},
        {QStringLiteral("pas une adresse"), "", u"", u"Échec de la requête http (0x00002EE5) : L'URL n'est pas valide.\r\n"},
    };
    for (const Cas& c : cas) {
        TCompletion completion;
        {
            Ref<TServiceEssai> service = Creer<TServiceEssai>(&completion);
            service->DemarrerRequete(c.Url, "<demande/>");
        }
        Completer(completion);
        EXPECT_EQ(completion.Reponse, QByteArray(c.Corps));
        EXPECT_EQ(completion.TypeMime, QString::fromUtf16(c.TypeMime));
        EXPECT_EQ(completion.AvecException, c.Message != nullptr);
        if (c.Message) {
            EXPECT_EQ(completion.Message, QString::fromUtf16(c.Message));
        }
        // The service withdrew itself: no second completion.
        TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle);
        EXPECT_EQ(completion.Nombre, 1);
    }
    const QString requete = serveur.DerniereRequete();
    EXPECT_TRUE(requete.startsWith(QStringLiteral("POST /cas/404 HTTP/1.1\r\n")));
    EXPECT_TRUE(requete.contains(QStringLiteral("Content-Type: application/xml; charset=\"utf-8\"\r\n")));
    EXPECT_TRUE(requete.endsWith(QStringLiteral("<demande/>")));
}

// A job that ends when the test lets it.
class TThreadRetenu final : public TThreadTraitementLongBloquant {
public:
    explicit TThreadRetenu(std::shared_future<void> ALiberation) : FLiberation(std::move(ALiberation)) { Demarrer(); }
    ~TThreadRetenu() override { AttendreFin(); }

protected:
    void ExecuterTraitement() override {
        FLiberation.wait();
        Exception(QStringLiteral("gardée")).Raise();
    }

private:
    std::shared_future<void> FLiberation;
};

class TServiceRetenu : public TServiceTraitementLongBloquantThreadSecondaire {
public:
    TServiceRetenu(std::shared_future<void> ALiberation, int* ACompletions) : FCompletions(ACompletions) {
        FThread = std::make_unique<TThreadRetenu>(std::move(ALiberation));
        Demarrer();
    }

protected:
    void TerminerTraitement() override {
        ++*FCompletions;
        EXPECT_EQ(FThread->PrendreException()->Message(), QStringLiteral("gardée"));
    }

private:
    int* FCompletions;
};

TEST(ServiceTraitementLongBloquant, UnfinishedJobStaysRegisteredThenCompletesOnce) {
    std::promise<void> liberation;
    int completions = 0;
    Ref<TServiceRetenu> service = Creer<TServiceRetenu>(liberation.get_future().share(), &completions);
    EXPECT_TRUE(TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(service->GetServiceActif());
    liberation.set_value();
    while (completions == 0)
        TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle);
    TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(service->GetServiceActif());
    EXPECT_FALSE(TServicesApplication::Enlever(service.get()));
}

TEST(ServiceTraitementLongBloquant, StopWaitsForTheJobAndSkipsTheCompletion) {
    std::promise<void> liberation;
    int completions = 0;
    Ref<TServiceRetenu> service = Creer<TServiceRetenu>(liberation.get_future().share(), &completions);
    std::thread liberateur([&] { liberation.set_value(); });
    TServicesApplication::Arreter();
    liberateur.join();
    EXPECT_FALSE(service->GetServiceActif());
    TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(TServicesApplication::Enlever(service.get()));
}

} // namespace traitementlongbloquant_test
} // namespace zv
