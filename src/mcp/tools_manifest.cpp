/*
 * Holds the tool manifest as JSON text built into the program and answers lookups on it. The text
 * is parsed on the first call of tools_manifest(); tool_names() then draws the list of names from
 * that tree, and is_known_tool() searches the list. Both results are kept in function-local
 * statics, so no setup call is needed and later calls do no parsing. A tool added to the text is
 * known by name without a second list to keep in step. The input schemas are carried as data:
 * nothing here checks a call's arguments against them.
 */
#include "mcp/tools_manifest.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>

namespace tessaron {

namespace {

// The manifest as AI apps read it; every description is part of the connection's interface.
constexpr const char* kToolsJson = R"tools({
  "instructions": "Tessaron Slides desktop app tools. They read and change the presentation that is open in the app window right now, and every change shows up immediately (the user can undo it with Ctrl+Z). Slides are 960 x 540 pt. Refer to a slide by its 1-based number or its id. Call get_presentation first, then get_slide before changing a slide. Layout slides (cover, bullets, stats ...) are filled through fields; free slides hold positioned elements. Nothing is written to disk until save_presentation.",
  "tools": [
    {
      "name": "get_presentation",
      "description": "Describe the open presentation: title, file path, unsaved state, design (template), the slide shown in the window and every slide with its number, id, layout, title, notes and element count. Returns open:false when the app shows the start screen.",
      "inputSchema": {
        "type": "object",
        "properties": {},
        "additionalProperties": false
      }
    },
    {
      "name": "get_slide",
      "description": "Return one slide as JSON: layout fields (title, subtitle, eyebrow, body, bullets, columns, stats, quote, steps, image, table, notes), hidden, background and elements (text, shape, image, video, table with x/y/w/h in pt). Use the returned element ids with update_elements and delete_elements.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slide": {
            "type": [
              "integer",
              "string"
            ],
            "description": "1-based slide number or slide id"
          }
        },
        "required": [
          "slide"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "list_layouts_and_templates",
      "description": "List slide layouts with the fields each one uses, the shape kinds for free slides, and the design templates (id, name, category) for apply_template and new_presentation.",
      "inputSchema": {
        "type": "object",
        "properties": {},
        "additionalProperties": false
      }
    },
    {
      "name": "add_slides",
      "description": "Insert slides. Each slide is {layout, ...fields} or {layout:'free', elements:[...], background:{color}}. Layouts: cover, agenda, section, bullets, columns, comparison, stats, quote, timeline, statement, table, image-text, closing, free. Fields: title, subtitle, eyebrow, body, bullets:string[], columns:[{heading, body?, bullets?}], stats:[{value, label}], quote:{text, attribution?}, steps:[{label, detail?}], table:{headers:string[], rows:string[][], caption?}, notes. Elements use the add_elements format. Returns the new slide ids.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slides": {
            "type": "array",
            "minItems": 1,
            "maxItems": 50,
            "items": {
              "type": "object"
            }
          },
          "position": {
            "type": "integer",
            "description": "1-based number the first new slide gets. Default: after the slide shown in the window."
          }
        },
        "required": [
          "slides"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "update_slide",
      "description": "Change a slide's fields. Pass only what changes: layout, title, subtitle, eyebrow, body, bullets, columns, stats, quote, steps, table, notes, hidden, background:{color}. Set a field to null to clear it. Use update_elements for elements.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slide": {
            "type": [
              "integer",
              "string"
            ]
          },
          "fields": {
            "type": "object"
          }
        },
        "required": [
          "slide",
          "fields"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "delete_slides",
      "description": "Delete slides. A presentation always keeps at least one slide.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slides": {
            "type": "array",
            "minItems": 1,
            "items": {
              "type": [
                "integer",
                "string"
              ]
            }
          }
        },
        "required": [
          "slides"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "move_slide",
      "description": "Move a slide so it becomes slide number `position` (1-based).",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slide": {
            "type": [
              "integer",
              "string"
            ]
          },
          "position": {
            "type": "integer",
            "minimum": 1
          }
        },
        "required": [
          "slide",
          "position"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "add_elements",
      "description": "Add elements to a slide (any layout; on free slides they are the whole content). Element: {kind:'text', text, x, y, w, h, size?, bold?, italic?, color?, font?, align?: left|center|right, valign?: top|middle|bottom, bullets?: true, fill?} | {kind:'shape', geom: rect|roundRect|ellipse|triangle|rtTriangle|diamond|pentagon|hexagon|parallelogram|trapezoid|rightArrow|leftArrow|upArrow|downArrow|chevron|star5|heart|line, x, y, w, h, fill?, line?:{color, width}, text?, size?, color?, rot?} | {kind:'table', rows: string[][], x, y, w, h?, header?: true}. Positions and sizes are pt on a 960 x 540 slide, colors are #RRGGBB, `text` is plain text with \\n between paragraphs. For pictures use insert_image. Returns the new element ids.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slide": {
            "type": [
              "integer",
              "string"
            ]
          },
          "elements": {
            "type": "array",
            "minItems": 1,
            "maxItems": 100,
            "items": {
              "type": "object"
            }
          }
        },
        "required": [
          "slide",
          "elements"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "update_elements",
      "description": "Change elements on a slide. Each item is {id, ...changes}: x, y, w, h, rot, opacity, fill, line, geom, text (plain text replaces the text and keeps its style), size, bold, italic, color, font, align, valign, rows (tables), alt (images). Fields from get_slide's JSON (for example a full `text` body object) are also accepted.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slide": {
            "type": [
              "integer",
              "string"
            ]
          },
          "elements": {
            "type": "array",
            "minItems": 1,
            "items": {
              "type": "object",
              "properties": {
                "id": {
                  "type": "string"
                }
              },
              "required": [
                "id"
              ]
            }
          }
        },
        "required": [
          "slide",
          "elements"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "delete_elements",
      "description": "Delete elements from a slide by id.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slide": {
            "type": [
              "integer",
              "string"
            ]
          },
          "ids": {
            "type": "array",
            "minItems": 1,
            "items": {
              "type": "string"
            }
          }
        },
        "required": [
          "slide",
          "ids"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "insert_image",
      "description": "Put a picture or video file from this computer on a slide (png, jpg, gif, webp, bmp, svg, mp4, webm, mov, m4v). The file is copied into the presentation. Without a box it is centered and keeps its aspect ratio.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slide": {
            "type": [
              "integer",
              "string"
            ]
          },
          "path": {
            "type": "string",
            "description": "Absolute path of the file"
          },
          "x": {
            "type": "number"
          },
          "y": {
            "type": "number"
          },
          "w": {
            "type": "number"
          },
          "h": {
            "type": "number"
          },
          "alt": {
            "type": "string"
          }
        },
        "required": [
          "slide",
          "path"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "apply_template",
      "description": "Apply a design template (fonts, colors, photos) to the whole presentation. The slide contents stay.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "template": {
            "type": "string",
            "description": "Template id from list_layouts_and_templates"
          }
        },
        "required": [
          "template"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "go_to_slide",
      "description": "Show a slide in the app window.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "slide": {
            "type": [
              "integer",
              "string"
            ]
          }
        },
        "required": [
          "slide"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "new_presentation",
      "description": "Start a new presentation in the window: a blank title slide, or a template's design (samples:true adds the template's example slides). Refused while the open presentation has unsaved changes; save it first.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "template": {
            "type": "string"
          },
          "samples": {
            "type": "boolean"
          },
          "title": {
            "type": "string"
          }
        },
        "additionalProperties": false
      }
    },
    {
      "name": "open_presentation",
      "description": "Open a PowerPoint file from this computer (.pptx, .ppsx, .potx, .pptm) in the window. Refused while the open presentation has unsaved changes; save it first.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "path": {
            "type": "string",
            "description": "Absolute path of the file"
          }
        },
        "required": [
          "path"
        ],
        "additionalProperties": false
      }
    },
    {
      "name": "save_presentation",
      "description": "Save the open presentation as .pptx. Without path it saves to the file it was opened from; a new presentation needs a path. With path it saves a copy there and keeps working on that file. Existing files are only overwritten when overwrite is true.",
      "inputSchema": {
        "type": "object",
        "properties": {
          "path": {
            "type": "string",
            "description": "Absolute path ending in .pptx"
          },
          "overwrite": {
            "type": "boolean"
          }
        },
        "additionalProperties": false
      }
    }
  ]
})tools";

}  // namespace

// Hands out a reference to one const tree, so callers can keep references and iterators into it
// between calls. The work is put off to the first call, which also means that a syntax error in
// the text shows up then and not at program start.
const nlohmann::json& tools_manifest() {
  // The language runs a local static's initializer once, even when several threads make the first
  // call together: the others wait until the tree is complete. The lambda lets parsing and its
  // check be part of that one step.
  static const nlohmann::json manifest = [] {
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value;
    // the nullptr means no parser callback. The text is a raw string, in which C++ leaves
    // backslashes alone and JSON handles them: the \\n in the description of add_elements reaches
    // the parser as written and becomes a backslash followed by an n, not a line feed. The raw
    // string ends at the first )tools" in it, so no description may contain that sequence.
    auto parsed = nlohmann::json::parse(kToolsJson, nullptr, false);
    // Catches syntax errors only, for example a trailing comma after an edit. Text that parses but
    // has another shape, such as one with no "tools" array, passes here and is dealt with in
    // tool_names().
    if (parsed.is_discarded()) {
      std::fputs("tools.json is valid JSON\n", stderr);
      // The text is part of the program, so a retry would fail the same way and no caller could
      // repair it. Ending here keeps a discarded value from being stored in the static and handed
      // out as a manifest.
      std::abort();
    }
    // A local returned by name is moved or built in place, so the tree isn't copied on its way
    // into the static.
    return parsed;
  }();
  return manifest;
}

// Reads the name of one entry of the "tools" array, accepting whatever JSON value it is given.
// {"name":"get_slide"} gives get_slide; {"name":5}, {} and a bare string each give nullopt. An
// empty string still counts as a name, so a caller that minds must test for it.
std::optional<std::string> tool_entry_name(const nlohmann::json& entry) {
  // Arrays, strings, numbers and null have no members to look up, so they have no name.
  if (!entry.is_object()) return std::nullopt;
  // find() reports a missing key through end(). The const operator[] requires the key to exist,
  // and at() would throw.
  const auto it = entry.find("name");
  // The order matters: the iterator may be dereferenced only once it is known not to be end(). The
  // type test must come before get() below, which throws when asked for a string from another
  // type.
  if (it == entry.end() || !it->is_string()) return std::nullopt;
  // Makes a copy, so the result stays valid after the entry is gone and the caller may move from
  // it.
  return it->get<std::string>();
}

// Lists the names in manifest order, from get_presentation to save_presentation. Duplicates would
// be kept, as nothing filters them. The list is built once and stays as it is, since the manifest
// doesn't change while the program runs.
const std::vector<std::string>& tool_names() {
  // Building this static may trigger the one in tools_manifest(). The dependency must stay
  // one-way: if parsing the manifest called tool_names() in turn, a static would be re-entered
  // during its own initialization, which the language leaves undefined.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // Bound as a reference because a plain auto would copy the whole tree.
    const auto& manifest = tools_manifest();
    const auto tools = manifest.find("tools");
    // With no "tools" array the list is empty, and it stays empty for the life of the process
    // because this result is the one cached. is_known_tool() then answers false for every name.
    if (tools == manifest.end() || !tools->is_array()) return out;
    for (const auto& entry : *tools) {
      // An entry without a string name is passed over and the loop goes on, so one malformed entry
      // doesn't hide the tools after it. The move takes from the copy made by tool_entry_name(),
      // not from the shared manifest.
      if (auto name = tool_entry_name(entry)) out.push_back(std::move(*name));
    }
    return out;
  }();
  return names;
}

// Compares whole names byte by byte: "get_slide" is known, while "Get_Slide", "get_slide " and ""
// are not. Callers must pass the name as it arrived, without expecting trimming or case folding.
bool is_known_tool(std::string_view name) {
  const auto& names = tool_names();
  // A linear search is enough for 16 short names. std::string compares directly with the
  // string_view, so no temporary string is built per call.
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace tessaron
