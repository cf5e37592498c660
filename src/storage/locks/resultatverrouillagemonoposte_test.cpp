#include "storage/locks/resultatverrouillagemonoposte.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/verrououverture.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace zv {
namespace resultatverrouillagemonoposte_test {

using M = TypeModeOuvertureFichier;

enum class TypeObstacle { LectureSeule, TenueEnEcriture };

struct TypeCas {
    const char* Nom;
    int Etat; // -1: none
    TypeObstacle Obstacle;
    QList<M> Modes;
    M Ouvert;           // GOF_Aucun: the opening raises
    const char* Message; // "%1" is the path
    const char* Detail;  // what the refusal adds: the mode refused and the one holding the file
};

const TypeCas Cas[] = {
    {"lecture seule en second recours", -1, TypeObstacle::LectureSeule, {M::GOF_LectureEcriture, M::GOF_LectureSeule},
     M::GOF_LectureSeule, "", ""},
    {"dernier mode en écriture refusé", -1, TypeObstacle::LectureSeule, {M::GOF_LectureEcriture}, M::GOF_Aucun,
     "la base %1 est en lecture seule.", "Ouverture en lecture et écriture refusée."},
    {"exclusif refusé en dernier", -1, TypeObstacle::TenueEnEcriture, {M::GOF_LectureEcritureExclusive}, M::GOF_Aucun,
     "la base %1 est en cours d'utilisation.",
     "Ouverture en lecture et écriture exclusive refusée : une autre ouverture tient le fichier en lecture et écriture."},
    {"lecture exclusive refusée, elle aussi avec son message", -1, TypeObstacle::TenueEnEcriture,
     {M::GOF_LectureEcriture, M::GOF_LectureSeuleExclusive}, M::GOF_Aucun, "la base %1 est en cours d'utilisation.",
     "Ouverture en lecture seule exclusive refusée : une autre ouverture tient le fichier en lecture et écriture."},
    {"création : le premier refus arrête", etats_net_base::Creation, TypeObstacle::LectureSeule,
     {M::GOF_LectureEcriture, M::GOF_LectureSeule}, M::GOF_Aucun, "la base %1 est en lecture seule.",
     "Ouverture en lecture et écriture refusée."},
    {"copie d'enregistrer sous : le premier refus arrête", 10, TypeObstacle::TenueEnEcriture,
     {M::GOF_LectureEcriture, M::GOF_LectureSeule}, M::GOF_Aucun, "la base %1 est en cours d'utilisation.",
     "Ouverture en lecture et écriture refusée : une autre ouverture tient le fichier en lecture et écriture."},
};

TEST(ResultatVerrouillageMonoposte, QuatreRegles) {
    int messagesMontres = 0;
    const Ref<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
        [&messagesMontres](const QString&, const QString&, uint8_t) {
            ++messagesMontres;
            return 6;
        },
        nullptr, false).get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    for (const TypeCas& cas : Cas) {
        SCOPED_TRACE(cas.Nom);
        test::TBaseTransEssai essai;
        essai.Creer(QStringLiteral("base.zvn"));
        const QString nom = essai.Base().NomFichier();
        essai.Base().FermerBase();

        test::TBaseTransEssai lecteur;
        lecteur.Base().SetNomFichier(nom);
        if (cas.Etat >= 0)
            lecteur.Base().EntrerEtat(cas.Etat);
        lecteur.Base().SetGestionResultatVerrouillage(Creer<TGestionnaireResultatVerrouillageFichierMonoposte>().get());
        TVerrouOuverture autre;
        if (cas.Obstacle == TypeObstacle::TenueEnEcriture)
            ASSERT_TRUE(autre.Prendre(nom, M::GOF_LectureEcriture));
        else
            QFile::setPermissions(nom, QFile::ReadOwner | QFile::ReadGroup);

        M ouvert = M::GOF_Aucun;
        bool leve = false;
        QString message;
        QStringList details;
        try {
            ouvert = lecteur.Base().OuvrirFichier(cas.Modes, nullptr);
        } catch (EExceptionVerrouillageFichier& e) {
            leve = true;
            message = e.Message();
            if (const Ref<IResultat> resultat = e.GetResultat())
                for (const Ref<IResultat>& detail : resultat->GetResultats())
                    details << detail->GetMessage();
        }
        EXPECT_EQ(ouvert, cas.Ouvert);
        EXPECT_EQ(leve, cas.Ouvert == M::GOF_Aucun);
        if (leve) {
            EXPECT_EQ(message, QString::fromUtf8(cas.Message).arg(nom));
            EXPECT_EQ(details, QStringList{QString::fromUtf8(cas.Detail)});
        }
        lecteur.Base().FermerBase();
        autre.Liberer();
        QFile::setPermissions(nom, QFile::ReadOwner | QFile::WriteOwner);
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    EXPECT_EQ(messagesMontres, 0);
}

} // namespace resultatverrouillagemonoposte_test
} // namespace zv
