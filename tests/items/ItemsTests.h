#pragma once
// The test classes of the item side; one executable runs them all (see main.cpp).

#include <QObject>
#include <QTemporaryDir>

#include <memory>

#include "PromptedTest.h"

// The item record: save, load, required fields, names, numbers, permissions, delete, order costs, continuity.
class ItemRulesTest : public PromptedTest {
    Q_OBJECT
private slots:
    void savesAndLoadsEveryField();
    void newItemWithOptionalBoxesEmpty();
    void emptiedBoxKeepsStoredValue();
    void saveLeavesAStoredNameAlone();
    void requiredFields_data();
    void requiredFields();
    void duplicateNames_data();
    void duplicateNames();
    void numbersAreChecked_data();
    void numbersAreChecked();
    void saveNeedsPermission();
    void deleteRefusedWhileUsed_data();
    void deleteRefusedWhileUsed();
    void deleteRefusedWhileInAKit();
    void deleteTakesDescriptiveRows();
    void orderCostUpdate();
    void continuityPeriods();
    void copySavesContinuityInOneGo();
};

// Pictures: the 800-pixel file, the 150-pixel copy, the folder, names that never overwrite each other.
class ItemPictureTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderJoinsEitherSeparator_data();
    void folderJoinsEitherSeparator();
    void storesFileAndRowCopy_data();
    void storesFileAndRowCopy();
    void sameFileNameNeverOverwrites();
    void removeAndKeep();
    void unwritableFolderSavesNothing();
    void oldPictureReplacedOnlyAfterCommit();
    void windowsFolderRefused();
    void throughTheForm();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString makePicture(const QString& name, int width, int height);
};

// The item form: typing and saving, loading from the list, checks on leaving boxes, list filters, stock grid,
// copy, the hand-back to the order forms.
class ItemFormTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init();
    void typeSaveAndReadBack();
    void formRefusals();
    void leavingTheNameBox();
    void leavingTheYardsBox();
    void listFiltersAndSearch();
    void stockByLocation();
    void copyTakesContinuity();
    void continuityTab();
    void typingSurvivesFocusMovesAndRefills();
    void choosingAnotherRowAsksFirst();
    void handBackToSalesOrder();
    void handBackToPurchaseOrder();
    void deleteThroughForm();
    void orderCostThroughForm();
};

// Item rename and the location delete cascade.
class RenameAndLocationTest : public PromptedTest {
    Q_OBJECT
private slots:
    void renameCarriesIntoLines();
    void renameRefusals_data();
    void renameRefusals();
    void renameRetriedAfterFailure();
    void renameOfAnItemDeletedMeanwhile();
    void renameThroughForm();
    void locationSaveAndLoad();
    void locationDeleteCascade();
    void locationDeleteOnlyWhenItExists();
    void locationDeleteIsOneTransaction();
    void locationWithRollsOnHand_data();
    void locationWithRollsOnHand();
    void locationForm();
};

// Kits, categories and container product categories, customer part numbers.
class KitsCategoriesPartsTest : public PromptedTest {
    Q_OBJECT
private slots:
    void kitSaveAndReload();
    void kitRefusalsAndDelete();
    void kitMembersReplacedInOneTransaction();
    void kitForm();
    void kitListsShowEntriesWhole();
    void categorySave_data();
    void categorySave();
    void categoryInUse();
    void deleteChecksInEachOrder();
    void categoryForms();
    void partNumbersRowByRow();
    void partNumberForm();
};

// A new user's first session, through the menu and the forms.
class WalkthroughTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuOpensEveryScreen();
    void firstSession();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<QTemporaryDir> dir_;
};
