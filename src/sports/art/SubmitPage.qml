import Kavomark
import Kavomark.Widgets

// A page with a Submit button above and below its content.
Page {
    Button { objectName: "SubmitBtn"; x: 1142; y: 76; kind: "primary" }
    Button { objectName: "SubmitBtn2"; x: 1142; y: 694; kind: "primary" }
}
