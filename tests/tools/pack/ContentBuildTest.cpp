/*
 * Runs whole content builds on small projects made of in-memory files and checks both the faults
 * they report and the game objects that come out. A test hands its files to one helper, which
 * writes them, builds, starts the engine on the output and returns the errors as one text. Tests
 * of faults search that text for a file, line and message. The others load a template or scene
 * from the built content and examine it as the game would, stepping frames where work is spread
 * over time. A small component declared here gives the templates fields and a handler to fill.
 */
#include "tools/pack/ContentBuild.h"

#include "engine/app/Application.h"
#include "engine/core/Curve.h"
#include "engine/core/Strings.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/meshes/MeshBlueprintData.h"
#include "engine/meshes/MeshBlueprintMaker.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/timeline/TimelineController.h"
#include "home/cells/CellBehaviour.h"
#include "render/plants/PlantyTuft.h"
#include "services/input/TappableObject.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

// A list entry of the sample component. Content that leaves out speed keeps the default 7, which a
// test relies on.
struct SampleRow {
    DESCRIBED_RECORD(SampleRow)
    int speed = 7;
    Ref<Transform> marker;
};

// Has one field for many of the ways content can set a value: a bound object, lists, a colour, a
// curve and an event.
class SampleView : public Component {
    DESCRIBED(SampleView, Component)
public:
    // Awake notes whether the title was already bound, because components expect their references
    // to be in place by then.
    void Awake() override { boundAtAwake = static_cast<bool>(title); }
    void Pick(int value) { picked = value; }

    Ref<GameObject> title;
    std::vector<Ref<Transform>> dots;
    std::vector<SampleRow> rows;
    Color tint;
    Curve curve;
    BoundEvent<> onDone;
    int picked = 0;
    bool boundAtAwake = false;
};

DESCRIBE(SampleRow) {
    FIELD(speed);
    FIELD(marker);
}

// Content can reach just what is named here. The fields picked and boundAtAwake are left out,
// since they record what happened in a test, and title has to be bound or the build reports it.
DESCRIBE(SampleView) {
    FIELD(title);
    FIELD(dots);
    FIELD(rows);
    FIELD(tint);
    FIELD(curve);
    FIELD(onDone);
    // Listing the method lets an event attribute such as onDone="Pick(3)" call it by name.
    HANDLER(Pick);
}

/// Builds a project of these files, starts the engine on its content, and answers the faults in those files.
std::string BuildProject(const std::map<std::string, std::string>& files, std::string* warnings = nullptr) {
    Files::Path project = test::DefaultOptions().dataFolder / "project";
    // Files left by an earlier call would be built again and add their own faults, so the folder
    // starts empty.
    std::filesystem::remove_all(project);
    for (const auto& [path, text] : files) {
        EXPECT_TRUE(Files::WriteText(project / path, text));
    }
    ContentBuild build({project, project / "out", project / "cache"});
    build.Run();
    if (warnings) {
        *warnings = Join(build.Warnings(), "\n");
    }
    LaunchOptions options = test::DefaultOptions();
    options.contentFolder = project / "out";
    // The engine starts even when the build found faults, so a test can go on to use whatever was
    // made.
    Engine::Start(options);
    // Tests look for file names and messages in this text and do not expect it to be empty.
    return Join(build.Errors(), "\n");
}

// The loop runs from 1 to 2 inclusive and makes Dot1 and Dot2, with Dot2 at 2 * 1.5 = 3. What
// stands inside the card's use goes where Children is, so Title ends up under Body. The base gives
// no shade, and the default ${unset} raises no fault; the Red instance then sets the tint and
// scales Dot2.
TEST(ContentBuild, MacrosLoopsInstancesAndBindingsMakeAWorkingTemplate) {
    std::string faults = BuildProject({{"content/templates/app/Samples.xml", R"xml(<Content>
      <Define name="Card" dots="1" shade="${unset}">
        <Object view="SampleView" tint="${shade}">
          <For each="i" from="1" to="${dots}"><Object name="Dot${i}" bind="dots" pos="${i * 1.5} 0"/></For>
          <Object name="Body"><Children/></Object>
        </Object>
      </Define>
      <Card path="./Base" dots="2" curve="0: 0; 2: 10" onDone="Pick(3); Title.SetObjectActive(false)">
        <c:SampleView><rows><Item marker="Dot2"/></rows></c:SampleView>
        <Object name="Title" bind="title"/>
      </Card>
      <Instance path="./Red" template="app/Base" tint="#F00"><Edit target="Dot2" scale="4"/></Instance>
    </Content>)xml"}});
    EXPECT_THAT(faults, testing::Not(testing::HasSubstr("Samples.xml")));

    // The path "./Red" is relative to the file's folder, app, and lookup ignores case and
    // extension.
    Ref<GameObject> first = Instantiate(Assets::Load<Template>("APP/red.prefab"));
    EXPECT_EQ(first->Name(), "Red(Clone)");
    // The copy is made before the loop starts, so it is taken while the original's title is still
    // active. It is also checked first: if its event reached the original's title instead of its
    // own, the active check in the second round would fail.
    for (const Ref<GameObject>& object : {Instantiate(first), first}) {
        Ref<SampleView> view = object->GetComponent<SampleView>();
        EXPECT_TRUE(view->boundAtAwake);
        EXPECT_EQ(view->tint, (Color{1, 0, 0, 1}));
        // The curve goes from 0 at time 0 to 10 at time 2, so halfway it gives 5.
        EXPECT_EQ(view->curve.Evaluate(1), 5);
        EXPECT_EQ(view->dots.at(1)->Position(), Vec3(3, 0, 0));
        EXPECT_EQ(view->dots.at(1)->LocalScale(), Vec3(4));
        EXPECT_EQ(view->rows.at(0).speed, 7);
        // The marker must point to the Dot2 of this very object, also in the copy.
        EXPECT_EQ(view->rows.at(0).marker, object->GetTransform()->Find("Dot2"));
        EXPECT_TRUE(view->title->ActiveSelf());
        view->onDone.Invoke();
        EXPECT_EQ(view->picked, 3);
        EXPECT_FALSE(object->GetTransform()->Find("Body/Title")->GetGameObject()->ActiveSelf());
    }
}

TEST(ContentBuild, EachFaultNamesItsFileAndLine) {
    // An entry is an element with a mistake and the message it must cause. The title="." in the
    // third one binds the view's own object, so that the handler is its one mistake.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<c:Nonsense/>)", "unknown component \"Nonsense\""},
        {R"(<c:SampleView titel="."/>)", "SampleView has no field \"titel\""},
        {R"(<c:SampleView title="." onDone="Pock"/>)", "onDone: unknown handler \"Pock\""},
        {R"(<c:SampleView/>)", "SampleView needs these bound: title"},
        {R"(<c:SpriteRenderer sprite="no/such"/>)", "sprite: unknown sprite \"no/such\""},
        {R"(<Object name="@NO:KEY"/>)", "unknown string key \"NO:KEY\""},
        {R"(<Object pos="${wide} 0"/>)", "unknown variable \"wide\""},
        {R"(<Instance template="no/such"/>)", "unknown template \"no/such\""},
        {R"(<Object><c:Text/><c:FontController/><c:LocalizableText text="@CASE:NAMED"/></Object>)",
         "the text CASE:NAMED would show its placeholder {0} unfilled"},
    };
    // Besides the cases, one code file names a missing asset, and the strings file supplies the
    // text whose placeholder the last case leaves open.
    std::map<std::string, std::string> files = {
        {"src/View.cpp", "\nLoad(\"app/Missing\");"},
        {"content/strings/case.txt", "CASE:NAMED = Thank you for playing {0}!\n"},
        // The view that writes the label fills the placeholder.
        {"content/templates/Filled.xml",
         R"(<Object><c:Text/><c:FontController/><c:LocalizableText text="@CASE:NAMED" filledByView="true"/></Object>)"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        files[Concat("content/templates/Case", i, ".xml")] = "<Object>\n" + cases[i].first + "\n</Object>";
    }
    std::string faults = BuildProject(files);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(faults, testing::HasSubstr(Concat("content/templates/Case", i, ".xml:2: ", cases[i].second)));
    }
    EXPECT_THAT(faults, testing::HasSubstr("src/View.cpp:2: no asset has the path \"app/Missing\""));
    EXPECT_THAT(faults, testing::Not(testing::HasSubstr("Filled.xml")));
}

TEST(ContentBuild, TheCodesPathsAndKeysCountUnlessACommentOrAMarkOfUnfinishedWorkHoldsThem) {
    std::string warnings;
    const std::string faults = BuildProject({{"src/View.cpp", R"cpp(// Shows "LATER:NOTE" one day.
// TODO(feature): with it come "FEATURE:BUTTON" and its picture.
Load("app/Later");
Localize("FEATURE:TITLE");

Load("app/Missing"); // not "app/Noted"
Localize("NO:STRING");
)cpp"}},
                                            &warnings);
    EXPECT_THAT(faults, testing::HasSubstr("src/View.cpp:6: no asset has the path \"app/Missing\""));
    EXPECT_THAT(warnings, testing::HasSubstr("View.cpp (NO:STRING)"));
    // Errors and warnings are searched together, so a held name may turn up in neither.
    for (const char* held : {"app/Later", "app/Noted", "LATER:NOTE", "FEATURE:BUTTON", "FEATURE:TITLE"}) {
        EXPECT_THAT(faults + warnings, testing::Not(testing::HasSubstr(held)));
    }
}

// The mark in the header names a path and a key, and that excuses their use in the other file. The
// retired icon is mentioned in an ordinary comment after a blank line, which promises nothing, so
// its use is still an error.
TEST(ContentBuild, AFeaturesMarkAnswersForThePathsAndKeysThatASharedFileNamesForIt) {
    std::string warnings;
    const std::string faults = BuildProject({{"src/feature/FeatureManager.h", R"cpp(#pragma once
// TODO(feature): the hub's icon, "app/feature_icon", and its badge's text
// "FEATURE:BADGE" come with the feature.

// The old icon was "app/retired_icon".
)cpp"},
                                             {"src/hub/Hub.cpp", R"cpp(#include "feature/FeatureManager.h"

Load("app/feature_icon");
Localize("FEATURE:BADGE");
Load("app/retired_icon");
Localize("FEATURE:UNPROMISED");
)cpp"}},
                                            &warnings);
    EXPECT_THAT(faults, testing::HasSubstr("src/hub/Hub.cpp:5: no asset has the path \"app/retired_icon\""));
    EXPECT_THAT(warnings, testing::HasSubstr("Hub.cpp (FEATURE:UNPROMISED)"));
    for (const char* promised : {"app/feature_icon", "FEATURE:BADGE"}) {
        EXPECT_THAT(faults + warnings, testing::Not(testing::HasSubstr(promised)));
    }
}

// The three cells break one rule apiece: the first lacks its cta object, the second has an option
// without a mesh, and the third has no row in the tables. A cell's id is the room's id followed by
// three digits, so cell03 of room 207 is 207003.
TEST(ContentBuild, ARoomSceneNeedsItsCellsRowsTheirIconSpotsOptionMeshesAndTheRoomsPostStep) {
    const std::string faults = BuildProject({
        {"content/context/rooms.xml", R"(<RoomTables>
  <rooms id="207" folder="207_test" prefab="Test" bundleVersion63="1" name="Test"/>
  <cells id="207001" cost="1" phase="1" name="A"/>
  <cells id="207002" cost="2" phase="1" name="B"/>
</RoomTables>)"},
        {"content/rooms/207_test/Test.xml", R"(<Scene path="VL/RoomAssets/207_test/Test">
  <Object name="Test">
    <Object name="cell01_A"><Object name="Old"/><Object name="1"><c:MeshRenderer/></Object></Object>
    <Object name="cell02_B">
      <Object name="1"/>
    </Object>
    <Object name="cell02_B_cta"/>
    <Object name="cell03_C"><Object name="1"><c:MeshRenderer/></Object></Object>
    <Object name="cell03_C_cta"/>
  </Object>
</Scene>)"},
    });
    const std::string file = "content/rooms/207_test/Test.xml:";
    EXPECT_THAT(faults, testing::HasSubstr(file + "3: cell 207001 needs an object \"cell01_A_cta\" after it"));
    EXPECT_THAT(faults, testing::HasSubstr(file + "5: option \"1\" of cell 207002 has no mesh"));
    EXPECT_THAT(faults, testing::HasSubstr(file + "8: cell 207003 has no row in the room context"));
    // This fault concerns the whole room, so it is reported at the scene's own line.
    EXPECT_THAT(faults, testing::HasSubstr(file + "1: room 207 needs a step of mode \"post\" first under cell 207999"));
}

// A recording's path is made from the step's mode and the voice-over's id, such as vo_outro_3.
// Number 3 has a sound and passes, 4 has none, and 5 is refused because of its step's mode,
// whatever recordings exist.
TEST(ContentBuild, TheVoiceOversThatARoomsIntroOrOutroNamesArePackedAndNoOtherStepNamesAny) {
    const std::string faults = BuildProject({
        {"content/context/rooms.xml", R"(<RoomTables>
  <narratives id="207999" mode="outro" voiceOverIds="3 4"/>
  <narratives id="207999" mode="post" voiceOverIds="5"/>
</RoomTables>)"},
        {"content/sounds/voices.xml",
         R"(<Sounds><Sound path="sound/sfx/voiceovers/vo_outro_3" voice="tone" length="0.2"/></Sounds>)"},
    });
    const std::string file = "content/context/rooms.xml:";
    EXPECT_THAT(faults, testing::Not(testing::HasSubstr("voice-over 3")));
    EXPECT_THAT(faults,
                testing::HasSubstr(file + "2: voice-over 4 has no recording \"sound/sfx/voiceovers/vo_outro_4.wav\""));
    EXPECT_THAT(faults, testing::HasSubstr(file + "3: a step of mode \"post\" has no fly-through to speak over"));
}

TEST(ContentBuild, ASingleSceneLoadReplacesAllButWhatIsKept) {
    BuildProject({{"content/scenes/Both.xml", R"(<Content>
      <Scene path="One"><Object name="Gone"/><Object name="Kept"/></Scene>
      <Scene path="Two"><Object name="Second" tag="Marked"/></Scene>
    </Content>)"}});
    Scenes::LoadNow("One");
    // Marking must happen while scene One is still loaded, before the load that replaces it is
    // activated.
    KeepAcrossScenes(GameObject::Find("Kept"));
    Ptr<SceneOperation> load = Scenes::Load("Two");
    // With activation held back, the old scene stays in place however many frames pass. Allowing
    // it lets the switch happen in the next frames.
    load->allowActivation = false;
    test::StepFrames(2);
    EXPECT_TRUE(GameObject::Find("Gone"));
    load->allowActivation = true;
    test::StepFrames();
    EXPECT_FALSE(GameObject::Find("Gone"));
    EXPECT_TRUE(GameObject::Find("Kept"));
    EXPECT_EQ(GameObject::FindWithTag("Marked")->GetScene(), Scenes::Active());

    // An additive load leaves Two as the active scene. The count of 2 shows that the object kept
    // from before does not add an open scene of its own.
    Scenes::LoadNow("One", LoadSceneMode::Additive);
    EXPECT_EQ(Scenes::Open().size(), 2u);
    EXPECT_EQ(Scenes::Active()->Name(), "Two");
}

// The maker merges the mesh of its own object into a generated child during the build. The sprig
// has no maker, so it stays out of the merge and keeps its own renderer.
TEST(ContentBuild, AScenesMakersAreBakedOnceAndTheGameLoadsWhatTheyMade) {
    const std::string faults = BuildProject({{"content/rooms/garden/hedges.xml", R"(<Content>
      <Material path="garden/leaves"/>
      <Scene path="garden/Hedges">
        <Object name="Garden">
          <Object name="Hedge" pos="2 0 0">
            <c:MeshRenderer mesh="quad" material="garden/leaves"/>
            <c:MeshRendererMaker/>
            <Object name="Sprig" pos="0 1 0"><c:MeshRenderer mesh="quad" material="garden/leaves"/></Object>
          </Object>
        </Object>
      </Scene>
    </Content>)"}});
    EXPECT_THAT(faults, testing::Not(testing::HasSubstr("hedges.xml")));

    Scenes::LoadNow("garden/Hedges");
    Ref<GameObject> hedge = GameObject::Find("Garden/Hedge");
    ASSERT_TRUE(hedge);
    // The source renderer is switched off, otherwise the hedge would be drawn twice, once by
    // itself and once by the merged mesh.
    EXPECT_FALSE(hedge->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_TRUE(hedge->GetTransform()->Find("Sprig")->GetComponent<MeshRenderer>()->Enabled());
    // The generated object's name contains the maker's GUID, and the data asset under the scene's
    // path uses the same name.
    const std::string generated = "Generated_" + hedge->GetComponent<MeshRendererMaker>()->GUID();
    Ref<Transform> blueprint = hedge->GetTransform()->Find(generated + "/MeshBlueprint");
    ASSERT_TRUE(blueprint);
    ASSERT_EQ(blueprint->ChildCount(), 1);
    Ref<MeshRenderer> merged = blueprint->GetChild(0)->GetComponent<MeshRenderer>();
    EXPECT_EQ(merged->ObjectName(), "no_collide");
    EXPECT_EQ(merged->SharedMaterial(), Assets::Load<Material>("garden/leaves"));
    // One quad has 4 vertices; with the sprig merged in there would be 8. The extents and the
    // centre at x = 2 confirm that just the hedge's quad was taken, at the hedge's place.
    EXPECT_EQ(merged->SharedMesh()->VertexCount(), 4);
    EXPECT_EQ(merged->SharedMesh()->GetBounds().extents, Vec3(0.5f, 0.5f, 0));
    EXPECT_EQ(merged->WorldBounds().center, Vec3(2, 0, 0));
    EXPECT_TRUE(Assets::Exists<MeshBlueprintData>("garden/Hedges/" + generated));
}

// Loads a tuft from the built scene and checks what was generated under it, then moves it into a
// cell to see the collider start to pass taps on.
TEST(ContentBuild, ABakedTuftReloadsWithItsLevelsOfDetailAndAColliderThatFindsItsCell) {
    const std::string faults = BuildProject({{"content/rooms/garden/tufts.xml", R"(<Content>
      <Material path="garden/leaves"/>
      <Object path="garden/Blade" scale="0.2 1 1"><c:MeshRenderer mesh="quad" material="garden/leaves"/></Object>
      <Scene path="garden/Tufts">
        <Object name="Garden">
          <Object name="Tuft" pos="1 0 2">
            <c:PlantyTuft count="40" baseRadius="0.4" height="0.1" seed="7">
              <meshReferences><Item template="garden/Blade" scaleVariation="0.2"/></meshReferences>
            </c:PlantyTuft>
          </Object>
        </Object>
      </Scene>
    </Content>)"}});
    EXPECT_THAT(faults, testing::Not(testing::HasSubstr("tufts.xml")));

    Scenes::LoadNow("garden/Tufts");
    const Ref<PlantyTuft> tuft = GameObject::Find("Garden/Tuft")->GetComponent<PlantyTuft>();
    ASSERT_TRUE(tuft);
    // The component is off after loading, as its blades are already in the generated meshes.
    EXPECT_FALSE(tuft->Enabled());
    const Ref<Transform> generated = tuft->GetTransform()->Find(tuft->GeneratedObjectName());
    ASSERT_TRUE(generated);
    const Ref<LODGroup> levels = generated->Find("MeshBlueprint")->GetComponent<LODGroup>();
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->GetLODs().size(), 4u);
    std::vector<int> vertices;
    for (const LODGroup::LOD& level : levels->GetLODs()) {
        // The next line reads the first renderer, so an empty level has to end the test here.
        ASSERT_FALSE(level.renderers.empty());
        vertices.push_back(level.renderers[0].As<MeshRenderer>()->SharedMesh()->VertexCount());
    }
    // Level 0 has all 40 blades of 4 vertices, 160 in all. The last level must have fewer, by an
    // amount left open here.
    EXPECT_EQ(vertices[0], 40 * 4);
    EXPECT_LT(vertices[3], vertices[0]);
    const Ref<Transform> collider = generated->Find("Collider");
    ASSERT_TRUE(collider);
    EXPECT_GT(collider->GetComponent<SphereCollider>()->Radius(), 0.1f);
    EXPECT_TRUE(collider->GetComponent<PlantyTappable>());
    // Outside a cell there is nothing to tap, so the collider has no tappable object yet.
    EXPECT_FALSE(collider->GetComponent<TappableObject>());

    // Once the tuft is in a cell, its collider taps the cell.
    const Ref<GameObject> cell = GameObject::Create("cell01_Lawn");
    // The tuft is put under the cell before the cell gets its behaviour, and the search for it
    // needs some game time, hence the advance by 0.6 s.
    tuft->GetTransform()->SetParent(cell->GetTransform());
    cell->AddComponent<CellBehaviour>();
    test::Advance(0.6);
    const Ref<TappableObject> tap = collider->GetComponent<TappableObject>();
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->listener, cell);
    EXPECT_EQ(tap->milisecondsBeforeHoldTriggers, 0);
    // The helper that looked for the cell removes itself once the tappable object is in place.
    EXPECT_FALSE(collider->GetComponent<PlantyTappable>());
}

// Tracks and clips name their targets, and the director in the scene maps those names to objects.
// The balloon's clip moves it from Stop1 at x = 0 to Stop2 at x = 8 within one second, and the
// signal at 0.5 s switches it off.
TEST(ContentBuild, ATimelineSceneBindsItsTracksAndReferencesByName) {
    const std::string faults = BuildProject({{"content/scenes/race.xml", R"xml(<Content>
      <Timeline path="race/balloons">
        <MarkerTrack name="Sections"><Clip name="Move" start="0" duration="1"/></MarkerTrack>
        <Track name="Cues"><Signal time="0.5" name="Pop"/></Track>
        <TweenTrack name="Balloon"><Clip start="0" duration="1" startTransform="From" endTransform="To"/></TweenTrack>
      </Timeline>
      <Scene path="Race">
        <Object name="Stage">
          <c:PlayableDirector timeline="race/balloons">
            <_bindings><Item track="Cues" target="Receiver"/><Item track="Balloon" target="Balloon"/></_bindings>
            <_references><Item name="From" target="Stop1"/><Item name="To" target="Stop2"/></_references>
          </c:PlayableDirector>
          <c:TimelineController/>
          <Object name="Receiver">
            <c:SignalReceiver><_reactions><Item signal="Pop" react="Balloon.SetObjectActive(false)"/></_reactions></c:SignalReceiver>
          </Object>
          <Object name="Balloon"/>
          <Object name="Stop1"/>
          <Object name="Stop2" pos="8 0 0"/>
        </Object>
      </Scene>
    </Content>)xml"}});
    EXPECT_THAT(faults, testing::Not(testing::HasSubstr("race.xml")));

    Scenes::LoadNow("Race");
    Ref<TimelineController> controller = GameObject::Find("Stage")->GetComponent<TimelineController>();
    ASSERT_TRUE(controller);
    controller->Play("Move", false, false, false);
    controller->Advance(0.25);
    // A quarter of the way from 0 to 8 is 2.
    EXPECT_FLOAT_EQ(GameObject::Find("Stage/Balloon")->GetTransform()->Position().x, 2);
    // This step goes from 0.25 s to 0.75 s and so passes the signal at 0.5 s without landing on
    // it.
    controller->Advance(0.5);
    // Find skips inactive objects, so finding nothing means that the reaction ran.
    EXPECT_FALSE(GameObject::Find("Stage/Balloon"));
}

} // namespace
} // namespace velmora
