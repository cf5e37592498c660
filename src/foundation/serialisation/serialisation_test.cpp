#include "foundation/serialisation/serialisation.h"

#include <gtest/gtest.h>

using namespace zv;

namespace serialisation_test {

namespace {

// Implements every filter interface but offers only those it is given; records each call with
// the filter received.
class TObjetFiltre : public TObjetInterfacable,
                     public IFSTout,
                     public IFSPourTrace,
                     public IFSJustePourTailleMemoire,
                     public IFSPersistanceParametresBase,
                     public IFSRollbackTransaction,
                     public IFSFichierCommandes {
public:
    explicit TObjetFiltre(QStringList AOffres) : TObjetInterfacable(false), FOffres(std::move(AOffres)) {}

    QStringList FAppels;

    void Serialiser(IFormatter*, TypeClasseFormatSerialisation F) override { Noter("Serialiser", F); }
    void Deserialiser(IFormatter*, TypeClasseFormatSerialisation F) override { Noter("Deserialiser", F); }
    void SerialiserPourTrace(IFormatter*, TypeClasseFormatSerialisation F) override { Noter("SerialiserPourTrace", F); }
    void SerialiserJustePourTailleMemoire(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserJustePourTailleMemoire", F);
    }
    void DeserialiserJustePourTailleMemoire(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserJustePourTailleMemoire", F);
    }
    void SerialiserElements(IFormatter*, TypeClasseFormatSerialisation F) override { Noter("SerialiserElements", F); }
    void DeserialiserElements(IFormatter*, TypeClasseFormatSerialisation F) override { Noter("DeserialiserElements", F); }
    void DeserialiserPersistanceParametresBase(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserPersistanceParametresBase", F);
    }
    void SerialiserRollbackTransaction(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserRollbackTransaction", F);
    }
    void DeserialiserRollbackTransaction(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserRollbackTransaction", F);
    }
    void SerialiserFichierCommandes(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("SerialiserFichierCommandes", F);
    }
    void DeserialiserFichierCommandes(IFormatter*, TypeClasseFormatSerialisation F) override {
        Noter("DeserialiserFichierCommandes", F);
    }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return (Offert("Tout") && Offre<IFSTout>(this, AIID, AObjet)) ||
               (Offert("PourTrace") && Offre<IFSPourTrace>(this, AIID, AObjet)) ||
               (Offert("Taille") && Offre<IFSJustePourTailleMemoire>(this, AIID, AObjet)) ||
               (Offert("Elements") && Offre<IFSElements>(this, AIID, AObjet)) ||
               (Offert("Persistance") && Offre<IFSPersistanceParametresBase>(this, AIID, AObjet)) ||
               (Offert("Rollback") && Offre<IFSRollbackTransaction>(this, AIID, AObjet)) ||
               (Offert("Commandes") && Offre<IFSFichierCommandes>(this, AIID, AObjet)) ||
               TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
    }

private:
    bool Offert(const char* ANom) const { return FOffres.contains(QLatin1String(ANom)); }
    void Noter(const char* AOperation, TypeClasseFormatSerialisation AFormat) {
        FAppels << QLatin1String(AOperation) + QLatin1Char(':') + AFormat->Nom();
    }
    QStringList FOffres;
};

const QStringList CTout{"Tout", "PourTrace", "Taille", "Elements", "Persistance", "Rollback", "Commandes"};

} // namespace

TEST(FiltresSerialisation, InterfaceDuFiltreSinonCelleDuParent) {
    struct Cas {
        TypeClasseFormatSerialisation Filtre;
        QStringList Offres;
        QString Ecriture; // operation called, the filter received being always the asking one
        QString Lecture;
    };
    const Cas cas[] = {
        {TFSTout::Filtre(), CTout, "Serialiser", "Deserialiser"},
        {TFSTout::Filtre(), {}, "", ""},
        {TFSPourTrace::Filtre(), CTout, "SerialiserPourTrace", ""},
        {TFSPourTrace::Filtre(), {"Tout"}, "Serialiser", ""},
        {TFSJustePourTailleMemoire::Filtre(), CTout, "SerialiserJustePourTailleMemoire", "DeserialiserJustePourTailleMemoire"},
        {TFSJustePourTailleMemoire::Filtre(), {"Tout"}, "Serialiser", "Deserialiser"},
        {TFSElements::Filtre(), {"Elements", "Tout"}, "SerialiserElements", "DeserialiserElements"},
        {TFSElements::Filtre(), {"Tout"}, "Serialiser", "Deserialiser"},
        {TFSPersistanceParametresBase::Filtre(), CTout, "SerialiserElements", "DeserialiserPersistanceParametresBase"},
        {TFSPersistanceParametresBase::Filtre(), {"Tout"}, "Serialiser", "Deserialiser"},
        {TFSRollbackTransaction::Filtre(), CTout, "SerialiserRollbackTransaction", "DeserialiserRollbackTransaction"},
        {TFSRollbackTransaction::Filtre(), {"Elements", "Tout"}, "SerialiserElements", "DeserialiserElements"},
        {TFSRollbackTransaction::Filtre(), {"Tout"}, "Serialiser", "Deserialiser"},
        {TFSFichierCommandes::Filtre(), CTout, "SerialiserFichierCommandes", "DeserialiserFichierCommandes"},
        {TFSFichierCommandes::Filtre(), {"Elements", "Tout"}, "Serialiser", "Deserialiser"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(qPrintable(c.Filtre->Nom() + QLatin1Char(' ') + c.Offres.join(QLatin1Char(','))));
        std::unique_ptr<TObjetFiltre> objet(CreerObjet<TObjetFiltre>(c.Offres));
        c.Filtre->Serialiser(static_cast<IInterface*>(objet.get()), nullptr);
        c.Filtre->Deserialiser(static_cast<IInterface*>(objet.get()), nullptr);
        QStringList attendu;
        for (const QString& operation : {c.Ecriture, c.Lecture})
            if (!operation.isEmpty())
                attendu << operation + QLatin1Char(':') + c.Filtre->Nom();
        EXPECT_EQ(objet->FAppels, attendu);
    }
}

TEST(FiltresSerialisation, FormeInstance) {
    std::unique_ptr<TObjetFiltre> objet(CreerObjet<TObjetFiltre>(CTout));
    TFSElements::Filtre()->Serialiser(static_cast<TObject*>(objet.get()), nullptr);
    EXPECT_EQ(objet->FAppels, QStringList{"SerialiserElements:TFSElements"});

    // An instance without IInterface is skipped silently.
    class TSansInterface : public TObject {};
    TSansInterface simple;
    TFSTout::Filtre()->Serialiser(static_cast<TObject*>(&simple), nullptr);
    TFSTout::Filtre()->Deserialiser(static_cast<TObject*>(&simple), nullptr);
    TFSTout::Filtre()->Serialiser(static_cast<TObject*>(nullptr), nullptr);
}

TEST(FiltresSerialisation, MetaInformationsDesInterfaces) {
    DeclarerMetaInfoFiltres();
    const std::pair<const char*, TGUID> interfaces[] = {
        {"IFSTout", IFSTout::IID},
        {"IFSPourTrace", IFSPourTrace::IID},
        {"IFSJustePourTailleMemoire", IFSJustePourTailleMemoire::IID},
        {"IFSElements", IFSElements::IID},
        {"IFSPersistanceParametresBase", IFSPersistanceParametresBase::IID},
        {"IFSRollbackTransaction", IFSRollbackTransaction::IID},
        {"IFSFichierCommandes", IFSFichierCommandes::IID},
        {"IFSModeRequete", IFSModeRequete::IID},
        {"IFSModeReponse", IFSModeReponse::IID},
        {"IFSSerialisableXml", IFSSerialisableXml::IID},
    };
    for (const auto& [nom, guid] : interfaces) {
        SCOPED_TRACE(nom);
        const Ref<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(QLatin1String(nom));
        ASSERT_TRUE(metaInfo);
        EXPECT_EQ(metaInfo->GetNom(), QLatin1String(nom));
        EXPECT_EQ(metaInfo.As<ICacheGuid>()->GetGuid(), guid);
    }
}
} // namespace serialisation_test
